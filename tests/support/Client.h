// The fixture of the tests that run the client. See docs/testing.md.
#pragma once

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Started before each test. A derived fixture changes m_setup in its constructor; a test changes it and calls Start.
class Client : public testing::Test, public Harness {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    void TearDown() override
    {
        EXPECT_EQ(UnusedModalScripts(), 0u) << "An expected modal window never opened";
        Stop(); // while the members of a derived fixture, which callbacks may use, are still there
    }

    void OnFault(const std::string& what) override { ADD_FAILURE() << what; }
};
