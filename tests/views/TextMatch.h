// Regular expressions for the tests, on Qt's engine.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <string>
#include <vector>

// True when `pattern` matches somewhere in `text`.
inline bool Contains(const std::string& text, const char* pattern)
{
    return QRegularExpression(pattern).match(QString::fromStdString(text)).hasMatch();
}

// True when `pattern` matches the whole of `text`.
inline bool MatchesWhole(const std::string& text, const char* pattern)
{
    const QString anchored = QRegularExpression::anchoredPattern(QString(pattern));
    return QRegularExpression(anchored).match(QString::fromStdString(text)).hasMatch();
}

// The first group of the first match; empty when there is none.
inline std::string FirstGroup(const std::string& text, const char* pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(QString::fromStdString(text));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

// Every match of `pattern`, in order.
inline std::vector<std::string> AllMatches(const std::string& text, const char* pattern)
{
    std::vector<std::string> found;
    auto it = QRegularExpression(pattern).globalMatch(QString::fromStdString(text));
    while (it.hasNext())
        found.push_back(it.next().captured(0).toStdString());
    return found;
}
