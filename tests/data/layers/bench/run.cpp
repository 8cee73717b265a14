#include "app/App.h"
#include "tests/core/GameFixture.h"
