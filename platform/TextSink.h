// Where a view's one-line status text goes: a label in a window, stderr for
// the command-line drafter, a string in tests.
#pragma once

#include <string>
#include <string_view>

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void SetText(std::string_view text) = 0;
};

class StringSink : public TextSink {
public:
    std::string text;
    int writes = 0;
    void SetText(std::string_view t) override
    {
        text = t;
        ++writes;
    }
};

class StderrSink : public TextSink {
public:
    void SetText(std::string_view text) override;
};
