#pragma once
// Puts a global of the program back to the value it had when the guard was
// made: a test sets it freely and the next test finds it as it was.
template <class T>
class TSavedGlobal {
public:
    explicit TSavedGlobal(T& global) : global_(global), saved_(global) {}
    ~TSavedGlobal() { global_ = saved_; }
    TSavedGlobal(const TSavedGlobal&) = delete;
    TSavedGlobal& operator=(const TSavedGlobal&) = delete;

private:
    T& global_;
    T saved_;
};
