/*
 * Derives the logo address from imageUrl on each read and stores nothing.
 */
#include "art/QUROSectionArtProgrammeViewModelItem.h"

#include "uisection/ImageSuffix.h"

QString QUROSectionArtProgrammeViewModelItem::logoUrl() const
{
    return ImageSuffix::programmeCard(imageUrl);
}

#include "moc_QUROSectionArtProgrammeViewModelItem.cpp"
