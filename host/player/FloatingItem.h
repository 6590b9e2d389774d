#pragma once

#include <QString>

// One entry of a floating menu (clarity or speed).
struct FloatingItem
{
    QString title;
    QString iconUrl;
    QString definition;
    QString expendValue; // the stream URL or the rate
    bool isCurrntPlaying = false;
};
