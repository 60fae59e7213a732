// Managers of struggling clubs sacked now and then, and clubs without a manager taking one on.
#pragma once

// The day's sackings (at most one per domestic league) and at most one appointment of an unemployed
// manager; other vacancies may get a newly created manager. Returns 0.
int CheckManagerSackings();
