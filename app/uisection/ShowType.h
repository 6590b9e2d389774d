#pragma once

// How a navigation-icon section lays out its icons.
enum class ShowType { list, grid };
