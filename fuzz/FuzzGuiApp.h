#pragma once
// For the targets whose input reaches fonts, icons or pictures: one
// QGuiApplication on the offscreen platform, made before the first input.
// Each target is one source file, so the hook below is defined once.
#include <QGuiApplication>

inline void StartFuzzGuiApp(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
}

// Fontconfig keeps its pattern caches for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
