// The user's relationships: the relations table's rows (1 boss ... 11 lifestyle) and what the other screens
// read of them.
#pragma once

// 1 when the user is married: column details of row 7 (girlfriend or wife) of table relations is 1.
int IsMarried();
