#include "motion/coins_adder.h"

void CoinsAdder::Start() {}
void CoinsAdder::Update() {}
