#include "core/ResetRegistry.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <clocale>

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

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSingletons);
    return RUN_ALL_TESTS();
}
