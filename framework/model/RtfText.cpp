#include "RtfText.h"

#include "Cp1250.h"

#include <QSet>
#include <cctype>
#include <vector>

namespace {

// Destinations whose text is not part of the document.
bool IsSkippedDestination(const QByteArray& word)
{
    static const QSet<QByteArray> kSkipped = {"fonttbl", "colortbl", "stylesheet", "info", "pict",
                                              "object", "header", "footer", "headerl", "headerr",
                                              "footerl", "footerr", "listtable", "listoverridetable",
                                              "rsidtbl", "generator", "xmlnstbl", "themedata"};
    return kSkipped.contains(word);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class TRtfReader {
public:
    explicit TRtfReader(const QByteArray& rtf) : s_(rtf) {}

    QString Run()
    {
        while (p_ < s_.size()) {
            const char c = s_[p_++];
            if (c == '{')
                stack_.push_back(skip_);
            else if (c == '}')
                PopGroup();
            else if (c == '\\')
                ControlSymbol();
            else if (c != '\r' && c != '\n')
                Emit(Cp1250::toUnicode(uchar(c)));
        }
        return out_;
    }

private:
    void PopGroup()
    {
        if (!stack_.empty()) {
            skip_ = stack_.back();
            stack_.pop_back();
        }
    }

    void Emit(QChar ch)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!skip_)
            out_ += ch;
    }

    void ControlSymbol()
    {
        if (p_ >= s_.size())
            return;
        const char c = s_[p_];
        if (std::isalpha(uchar(c))) {
            ControlWord();
            return;
        }
        ++p_;
        if (c == '\'') {
            const int hi = p_ < s_.size() ? HexDigit(s_[p_]) : -1;
            const int lo = p_ + 1 < s_.size() ? HexDigit(s_[p_ + 1]) : -1;
            if (hi >= 0 && lo >= 0) {
                p_ += 2;
                Emit(Cp1250::toUnicode(uchar(hi * 16 + lo)));
            }
        } else if (c == '*') {
            skip_ = true;
        } else if (c == '\\' || c == '{' || c == '}') {
            Emit(QChar(c));
        } else if (c == '~') {
            Emit(QChar(0xA0));
        }
    }

    void ControlWord()
    {
        QByteArray word;
        while (p_ < s_.size() && std::isalpha(uchar(s_[p_])) && word.size() < 32)
            word += s_[p_++];
        while (p_ < s_.size() && std::isalpha(uchar(s_[p_])))
            ++p_;
        bool negative = false;
        if (p_ < s_.size() && s_[p_] == '-') {
            negative = true;
            ++p_;
        }
        long long param = 0;
        bool hasParam = false;
        for (int digits = 0; p_ < s_.size() && std::isdigit(uchar(s_[p_])); ++p_, ++digits)
            if (digits < 10) {
                param = param * 10 + (s_[p_] - '0');
                hasParam = true;
            }
        if (p_ < s_.size() && s_[p_] == ' ')
            ++p_;
        Apply(word, hasParam ? (negative ? -param : param) : 0, hasParam);
    }

    void Apply(const QByteArray& word, long long param, bool hasParam)
    {
        if (word == "par" || word == "line")
            Emit('\n');
        else if (word == "tab")
            Emit('\t');
        else if (word == "u" && hasParam) {
            Emit(QChar(char16_t(param < 0 ? param + 65536 : param)));
            pendingSkip_ = skip_ ? 0 : unicodeSkip_;
        } else if (word == "uc" && hasParam)
            unicodeSkip_ = int(qBound(0LL, param, 4LL));
        else if (IsSkippedDestination(word))
            skip_ = true;
    }

    const QByteArray& s_;
    qsizetype p_ = 0;
    bool skip_ = false;
    std::vector<bool> stack_;
    int unicodeSkip_ = 1;
    int pendingSkip_ = 0;
    QString out_;
};

} // namespace

QString RtfToPlainText(const QByteArray& rtf)
{
    return TRtfReader(rtf).Run();
}
