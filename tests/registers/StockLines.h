#pragma once
// Movement lines of a few products for the stock-on-hand tests: product P1 with lines in the
// lots L1, L2, L3 (dispensed only) and the empty lot (stored empty and stored without a lot),
// lines whose stk_post does not count, an opening quantity of 1000, and neighbours P2 and P10
// whose lines must never count for P1.
//
// P1: L1 112.5 (expiry "15/03/2569", from its first line), L2 27 ("31/12/2569"), L3 -12,
// empty lot 7, all lots 134.5; P2: 54, no opening quantity; P10: 61.

namespace testing
{

class DataFolderFixture;

void buildStockLines(DataFolderFixture &fixture);

} // namespace testing
