#pragma once

#include "TestDataFolder.h"

#include <gtest/gtest.h>

// A test that runs once per database backend, on a fresh data folder; the
// PostgreSQL row is skipped when no server is available.
class BackendTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        if (GetParam() == "psql" && !postgresAvailable())
            GTEST_SKIP() << "no PostgreSQL server (QS_TEST_PG)";
        folder = std::make_unique<TestDataFolder>(GetParam());
    }
    void TearDown() override { folder.reset(); }

    Database &db() { return folder->db(); }

    std::unique_ptr<TestDataFolder> folder;
};

#define QS_INSTANTIATE_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()), \
                             [](const ::testing::TestParamInfo<std::string> &i) { return i.param; })
