#include "services/Wallet.h"
#include "tests/services/WalletFixture.h"
