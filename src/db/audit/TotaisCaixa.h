#pragma once

// The cash movement of every model summed by day (proctextos::caixa::TabelaTotaisDia),
// made ready on an audit database: the table, its triggers and its rows.
//
// Every step is one transaction, so a program killed between any two leaves
// the database whole: a table without its rows or marked by another version
// is read by no procedure (each model then sums its movement as it stands), and
// the next preparation takes the work up where it stopped.
//
// Each trigger sees what its own transaction sees: a joined row (a route, a
// note, a payment form) changed in one transaction while another changes a
// source row joining it, neither committed when the other writes, would
// leave that row on the day its own transaction saw; the joined row's
// trigger therefore marks its model's totals unread until the next
// preparation builds them again.

namespace fb {
class Database;
}

// Creates the table when missing, installs the triggers and
// builds the totals whole from the movement when they were not built by this
// version (or a trigger is missing or inactive, or a model's joined row
// changed), and leaves a row a day. The
// build and the rewrite of the days reserve what they read and write: while
// another transaction has written those tables and not ended, they are left
// for the next preparation and the totals stay as they are (whole, or unread).
void PreparaTotaisCaixa(fb::Database& db);

// Leaves a row a day in the totals once a step that wrote the movement in
// bulk (an import, a transfer) has committed: one short transaction of its
// own, whole or not at all, that rewrites the rows committed and leaves a
// row another transaction has not committed as it is (it counts once that
// transaction commits). False, the rows left as they are (the figures the
// same, a day's balance reading more of them), when there is no table, while
// another transaction rewrites the same days or builds the totals, without
// the index the days are found by, or when the fold failed; the next
// preparation folds them.
bool CompactaTotaisCaixa(fb::Database& db);

// True when the procedure of a model (models 1 and 2 together, or model 3)
// reads its balances from the totals: built by this version, every trigger
// active, no joined row of that model changed since.
bool TotaisCaixaEmUso(fb::Database& db, int modelo = 1);
