/*
 * Gives each test a running service and a client bound to its port. A restart keeps the folder,
 * and so the database, but replaces both objects, so pointers taken from them earlier become
 * invalid.
 */
#pragma once

#include "ApiClient.h"
#include "ServiceProcess.h"

#include <gtest/gtest.h>

#include <memory>

// One service with a fresh database per test.
class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = ServiceProcess::freshDir("db");
        startService();
    }

    void startService(std::vector<std::string> extra = {})
    {
        service = std::make_unique<ServiceProcess>(m_dir / "service.db", std::move(extra));
        std::string error;
        ASSERT_TRUE(service->start(error)) << error;
        api = std::make_unique<ApiClient>(service->port());
    }

    void restart()
    {
        // The old process must be gone before a new one opens the same database.
        service->stop();
        startService();
    }

    std::unique_ptr<ServiceProcess> service;
    std::unique_ptr<ApiClient> api;

private:
    std::filesystem::path m_dir;
};
