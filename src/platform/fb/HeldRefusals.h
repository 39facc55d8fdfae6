#pragma once

// What a data-aware control tells the dataset it writes to, beyond the
// values: the caption the user sees beside it (a refusal names the field by
// it), and a text the field refused that the control keeps for the user to
// mend (the row does not post without it). Kept apart from the dataset, by
// its address, so that a dataset of any kind honours them.

#include <QString>

class QObject;

namespace fb {

class DataSet;

// Writes a column of the row being edited (DataSet::SetCurrentText); while
// it does, a refusal of the text names the field by the caption (by its own
// name when the caption is empty).
void SetCurrentText(DataSet& rows, int column, const QString& text, const QString& caption);
// The name a dataset's refusal of a column's value gives the field: the
// caption of the control writing it, while it does; `name` otherwise.
QString ShownName(const DataSet& rows, int column, const QString& name);

// A text a control keeps after the field refused it: while any is held on
// a dataset, a post of its row raises with the first refusal instead of
// writing the row without that text. The control gives it up when its text
// is taken, when the row is no longer edited, or when it goes; a dataset
// that goes takes its own with it (ForgetRefusals, by address alone).
void HoldRefusal(const DataSet* rows, const QObject* control, const QString& why);
void ReleaseRefusal(const void* rows, const QObject* control);
void ForgetRefusals(const void* rows);
// Empty when no control holds one.
QString HeldRefusal(const DataSet& rows);

}  // namespace fb
