#pragma once

#include <QList>
#include <QString>

// Where each section of a page goes once advertisements are paired.
namespace HomeSectionLayout {

struct Slot
{
    enum class Kind { Section, AdRow, Empty };
    Kind kind = Kind::Section;
    int first = -1;  // the section at this place, or the row's first advertisement
    int second = -1; // the row's second advertisement

    bool operator==(const Slot &) const = default;
};

// Advertisements grouped two by two in order; the k-th advertisement place
// takes the k-th full pair, the remaining places stay empty. With fewer than
// two advertisements every advertisement place is empty.
QList<Slot> _layoutAdjustment(const QList<bool> &isAdvertisement);

QString describe(const QList<Slot> &places);

} // namespace HomeSectionLayout
