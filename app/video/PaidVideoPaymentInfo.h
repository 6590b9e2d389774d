#pragma once

// Whether the current lesson must be bought, and its price in coins.
struct PaidVideoPaymentInfo
{
    bool needPay = false;
    double price = 0.0;
};
