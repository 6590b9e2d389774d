#pragma once

class QUrl;

// True when `a` and `b` share scheme, host and port (a missing port reads
// as the scheme's own: "https://h" and "https://h:443" are one origin).
// Hosts compare as Qt normalises them (case, IDN); paths do not count.
bool sameOrigin(const QUrl &a, const QUrl &b);
