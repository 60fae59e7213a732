// The home screen: its news panel.
#pragma once

// Shows the selected line of the home news table in the news panel.
void ShowNewsItem();
