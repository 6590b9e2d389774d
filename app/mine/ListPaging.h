#pragma once

#include <QtGlobal>

// Where a paged list stands: how many rows the service holds and which page
// to ask for next. Rows removed on the page shift the service's pages, so
// the next page is counted from the rows shown; the list drops a row it
// already has.
class ListPaging
{
public:
    explicit ListPaging(int pageSize)
        : m_pageSize(pageSize)
    {
    }

    int pageSize() const { return m_pageSize; }
    qint64 total() const { return m_total; }
    void setTotal(qint64 total) { m_total = qMax<qint64>(0, total); }
    void adjustTotal(int by) { setTotal(m_total + by); }

    bool hasMore(int shown) const { return shown < m_total; }
    int nextPage(int shown) const { return shown / m_pageSize + 1; }

private:
    int m_pageSize;
    qint64 m_total = 0;
};
