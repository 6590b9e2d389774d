#ifdef ZURMA_TEST_RESETS_APP
#include "core/ResetRegistry.h"
#endif

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <clocale>

#ifdef ZURMA_TEST_RESETS_APP
namespace {
// After each test, the app's singletons go back to their start state (session
// signed out, no message listeners, dialogs closed, route table as the
// registrars left it, no content navigator, compiled configuration, no
// spinner or toast), so the order of tests cannot change an outcome.
class ResetSingletons : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { ResetRegistry::resetAll(); }
};
} // namespace
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
#ifdef ZURMA_TEST_RESETS_APP
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSingletons);
#endif
    return RUN_ALL_TESTS();
}
