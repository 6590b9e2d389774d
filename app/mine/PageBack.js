.pragma library

// The navigator enclosing `item`, or `fallback`.
function navigatorOf(item, fallback) {
    for (let p = item.parent; p; p = p.parent)
        if (p.navigator !== undefined && p.navigator)
            return p.navigator
    return fallback
}
