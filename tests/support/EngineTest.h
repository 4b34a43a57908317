#pragma once
// A fresh engine for each test: no scenes or resources registered, empty scenes, in-memory store,
// seeded random, log captured.
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Frames at 60 fps.
  static void Frames(int n, float dt = 1.f / 60.f);
  LogCapture log;
};

}  // namespace engine::test
