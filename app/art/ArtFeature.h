#pragma once

// Section templates of the art-training module, by the name of their screen element.
namespace artsections {
inline constexpr char kProgramme[] = "QUROSectionArtProgramme";
inline constexpr char kTrainingTitle[] = "QUROArtTrainingTitleWidget";
} // namespace artsections

// Registers the pages of the art-training module: its routes, its home tab and its section
// templates. Called once from the app's feature list; calling it again does nothing.
class ArtFeature
{
public:
    static void registerFeature();
};
