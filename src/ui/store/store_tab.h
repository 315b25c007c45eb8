#pragma once

// Plain, as the templates' tab buttons give these as numbers.
enum StoreTab : int { kHpTab, kGoldTab, kTipTab, kTicketTab };
