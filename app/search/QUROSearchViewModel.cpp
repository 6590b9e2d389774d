/*
 * Runs a search and turns its answer into what the page binds to. open() picks the text from the
 * route arguments, excuteSearch() sends the request under a new serial, and show() fills the
 * cards, the grid and the no-match text from an accepted answer. A retry from the load state
 * enters at excuteSearch() again with the text last searched.
 */
#include "search/QUROSearchViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "search/QUROSearchProgramViewModel.h"
#include "search/SearchModel.h"
#include "shell/Navigation.h"

namespace {
const QString kDefaultSearchText = QStringLiteral("祖尔玛");
}

QUROSearchViewModel::QUROSearchViewModel(QObject *parent)
    : QObject(parent)
    , m_programs(this)
    , m_grid(this)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, [this] { excuteSearch(m_searchText); });
}

void QUROSearchViewModel::open(const QVariantMap &arguments)
{
    QString text;
    if (!arguments.isEmpty()) {
        qCInfo(lcSearch).noquote() << "获取到传入参数 args ：" << arguments;
        // A missing key gives an invalid QVariant, whose string is empty, so the default below
        // applies.
        text = arguments.value(QStringLiteral("searchText")).toString();
    }
    if (text.isEmpty())
        text = kDefaultSearchText;
    qCInfo(lcSearch).noquote() << "----创建QUROSearchViewModel";
    excuteSearch(text);
}

void QUROSearchViewModel::excuteSearch(const QString &text)
{
    // Searching for the same text again still sends a request; only the signal is skipped.
    if (text != m_searchText) {
        m_searchText = text;
        emit searchTextChanged();
    }
    // Numbers the requests: if search 1 answers after search 2 has started, 1 differs from 2 and
    // the answer is dropped, even when it is an error.
    const quint64 serial = ++m_latestSearch;
    async::then(m_client.search(text), this, [this, serial, text](const ServiceResult<SearchClient::Result> &result) {
        qCInfo(lcSearch).noquote() << "开始打印查询结果：";
        if (serial != m_latestSearch) {
            qCInfo(lcSearch).noquote() << "dropped the answer to an older search";
            return;
        }
        if (!result) {
            // A previous result stays.
            if (!hasResult())
                m_loadState->setFailed(QStringLiteral("搜索结果"), result.error());
            return;
        }
        show(text, result.value());
    });
}

void QUROSearchViewModel::show(const QString &text, const SearchClient::Result &result)
{
    m_result = result;
    const bool nothingFound = result->programs.isEmpty() && result->videos.isEmpty();
    m_noMatchText = nothingFound ? QStringLiteral("没有找到与“%1”相关的内容").arg(text) : QString();
    qCInfo(lcSearch).noquote() << "数据再一次加载了~";
    QList<QUROSearchProgramViewModel *> cards;
    for (const auto &program : result->programs)
        cards.append(new QUROSearchProgramViewModel(*program));
    // The cards were made without a parent; reset() takes them over and disposes of the previous
    // ones.
    m_programs.reset(std::move(cards));
    m_grid.setRelation(result->videos);
    m_grid.loadLikes();
    m_loadState->setLoaded();
    // Sent last, because handlers reread hasResult and noMatchText and should find the cards and
    // the grid already filled.
    emit resultChanged();
}

void QUROSearchViewModel::back(Navigator *navigator)
{
    Navigation::backShowingTopBar(navigator);
}

#include "moc_QUROSearchViewModel.cpp"
