#pragma once

#include <thread>

class QFont;

// Resolves the application font on a worker thread (the font database and
// the font file's engine), while the GUI thread loads the window's types, so
// the first text drawn does not wait for them. The worker is joined when
// this goes, so it must go before the application object.
class FontWarmup
{
public:
    explicit FontWarmup(const QFont &font);
    ~FontWarmup();

    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

private:
    std::thread m_worker;
};
