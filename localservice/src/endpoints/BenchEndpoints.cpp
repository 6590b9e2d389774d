/*
 * Renders one catalogue tab as a complete HTML page. The route settles which tab is meant and
 * answers 404 for an unknown one, then tabPage writes the tab column and the sections into a
 * string stream. Catalogue values enter the markup through one helper that escapes them.
 */
#include "BenchEndpoints.h"

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// A single pass over the input, so the ampersand of an entity just written is not escaped again.
// Single quotes stay as they are, so attributes filled with this text need double quotes.
std::string escaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A missing key or a value that is not a string gives empty text, so optional fields do not throw.
std::string text(const Json &item, const char *key)
{
    const auto it = item.find(key);
    return it != item.end() && it->is_string() ? escaped(it->get<std::string>()) : std::string();
}

// The client's grid: a 118 px tab column, then sections of 16:9 covers,
// four to a row, with the title and the description under each.
constexpr const char *kStyle =
    "body{margin:0;font-family:'Noto Sans CJK SC',sans-serif;background:#f4f6fb;display:flex}"
    "nav{width:118px;min-height:100vh;background:#fff}nav p{margin:22px 0;text-align:center}"
    "main{flex:1;padding:16px 24px}h2{font-size:20px;margin:18px 0 10px}"
    ".grid{display:grid;grid-template-columns:repeat(4,1fr);gap:16px}"
    "figure{margin:0}img{width:100%;aspect-ratio:16/9;object-fit:cover;border-radius:10px}"
    "figcaption{font-size:15px}figcaption small{display:block;color:#888;font-size:12px}";

} // namespace

BenchEndpoints::BenchEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void BenchEndpoints::addTo(RouteTable &t)
{
    t.raw(Method::Get, "/bench/tab.html", [this](const httplib::Request &req, httplib::Response &res) {
        std::string code = req.get_param_value("code");
        // Without a code the first tab is shown.
        if (code.empty() && !m_ctx.catalogue.tabs().empty())
            code = m_ctx.catalogue.tabs().front().at("blockIndex").get<std::string>();
        // Has to come before tabPage, which dereferences the same lookup without testing it.
        if (!m_ctx.catalogue.page(code)) {
            res.status = 404;
            res.set_content("no such tab", "text/plain");
            return;
        }
        res.set_content(tabPage(code), "text/html; charset=utf-8");
    });
}

std::string BenchEndpoints::tabPage(const std::string &code) const
{
    const Json page = m_ctx.pages.page(code, *m_ctx.catalogue.page(code), PageBuilder::Viewer{});
    std::ostringstream html;
    html << "<!doctype html><html><head><meta charset=utf-8><style>" << kStyle
         << "</style></head><body><nav>";
    for (const Json &tab : m_ctx.catalogue.tabs())
        html << "<p>" << text(tab, "blockName") << "</p>";
    html << "</nav><main>";
    for (const Json &section : page.at("children")) {
        html << "<h2>" << text(section, "blockName") << "</h2><div class=grid>";
        // A section without items gives an empty grid. value() returns a copy, which the loop
        // keeps alive until it ends.
        for (const Json &item : section.value("blockItems", Json::array()))
            html << "<figure><img src=\"" << text(item, "imgUrl") << "\"><figcaption>"
                 << text(item, "itemTitle") << "<small>" << text(item, "itemDesc")
                 << "</small></figcaption></figure>";
        html << "</div>";
    }
    html << "</main></body></html>";
    return html.str();
}
