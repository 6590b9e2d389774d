#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QObject;
class QUROGlobalSectionViewModelBase;

// The section templates, by the name of their screen element.
namespace sectiontemplates {
inline constexpr char kBanner[] = "QUROGlobalSectionTemplateBanner";
inline constexpr char kActivityArea[] = "QUROGlobalSectionTemplateActivityArea";
inline constexpr char kAerActivityArea[] = "QUROGlobalSectionAerActivityArea";
inline constexpr char kProgramme[] = "QUROGlobalSectionTemplateProgramme";
inline constexpr char kAdvertisement[] = "QUROGlobalSectionAd";
inline constexpr char kTopVideo[] = "QUROGlobalTopVideoWidget";
inline constexpr char kReserve[] = "QUROSectionReserve";
inline constexpr char kShowBaby[] = "QUROGlobalSectionShowBaby";
inline constexpr char kMallGrid[] = "QUROSectionMallGridView";
inline constexpr char kTextGrid[] = "QUROTextGridWidget";
inline constexpr char kMallProgramme[] = "QUROGlobalSectionTemplateMallProgramme";
inline constexpr char kRecommend2[] = "QUROSectionRecommend2";
inline constexpr char kRecommend[] = "QUROSectionRecommend";
inline constexpr char kVipActivityProgramme[] = "QUROGlobalSectionTemplateVIPActivityProgramme";
inline constexpr char kActivityProgramme[] = "QUROGlobalSectionTemplateActivityProgramme";

// The QML component of a registered template; the neutral section frame
// (after a report) for a name no feature module registered.
QUrl component(const QString &templateName);
} // namespace sectiontemplates

// A template with the view model it draws.
struct SectionTemplate
{
    QString name;
    QUrl component;
    QUROGlobalSectionViewModelBase *viewModel = nullptr;
};

// Builds the template and its view model for a raw section, by section code.
class QUROGlobalSectionTemplateFactory
{
public:
    enum class Kind {
        None,
        Banner,
        NavIcon,
        Programme,
        Programme3Columns,
        Advertisement,
        TopVideo,
        Reserve,
        ShowBaby,
        MallGrid,
        TextGrid,
        MallProgramme,
        Recommend2,
        Recommend,
        VipActivity,
        ActivityProgramme,
    };

    // Listed codes by exact match; otherwise nothing for codes containing
    // "AD" or "BANNER", a programme section for the rest.
    static Kind kindForCode(const QString &code);
    static QString templateName(Kind kind);
    static int listedCodeCount();

    // `model` is a bare view model: code = the section's blockIndex, source =
    // the section. The new view model is parented to `owner`.
    static std::optional<SectionTemplate> sectionTemplateFactory(const QUROGlobalSectionViewModelBase &model,
                                                                     QObject *owner);
};
