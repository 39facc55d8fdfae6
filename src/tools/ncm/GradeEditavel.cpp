/*
 * Lets the user type into the grid's cells while the table underneath keeps the edit state. A key
 * press reaches edit, which asks Editavel and opens one line editor over the cell; fechaEditor
 * takes that editor down and hands its text to Digita, which moves the table to the row and sets
 * the field. The text is posted later, when another row is typed into or becomes current. Failures
 * from the table are shown in a message.
 */
#include "tools/ncm/GradeEditavel.h"

#include "fb/Error.h"
#include "fb/Table.h"
#include "ui/Dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <exception>

namespace zelmonte {

namespace {
void Diz(const std::exception& e) {
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    ui::dialogs().Message(f ? f->message() : QString::fromUtf8(e.what()));
}
}  // namespace

GradeEditavel::GradeEditavel(QWidget* parent) : ui::DBGrid(parent) {
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

bool GradeEditavel::Editavel(const QModelIndex& indice) const {
    auto* t = qobject_cast<fb::Table*>(DataSet());
    // The column is checked against ColumnCount before Column is asked for it.
    if (!t || !t->Active() || !indice.isValid() || indice.column() >= const_cast<GradeEditavel*>(this)->ColumnCount())
        return false;
    const QString campo = const_cast<GradeEditavel*>(this)->Column(indice.column()).FieldName();
    if (t->FieldIndex(campo) < 0 || t->IsLookupField(campo)) return false;
    for (const QString& s : SomenteLeitura)
        if (s.compare(campo, Qt::CaseInsensitive) == 0) return false;
    return true;
}

bool GradeEditavel::Digita(int linha, const QString& campo, const QString& texto) {
    auto* t = qobject_cast<fb::Table*>(DataSet());
    int coluna = -1;
    for (int c = 0; c < ColumnCount(); ++c)
        if (Column(c).FieldName().compare(campo, Qt::CaseInsensitive) == 0) coluna = c;
    if (!t || coluna < 0 || !Editavel(model()->index(linha, coluna))) return false;
    try {
        // Grid rows count from 0 and RecNo from 1, so row 4 is record 5. A pending edit is posted
        // before the move, while its own record is still the current one.
        if (t->RecNo() != linha + 1) {
            if (t->Editing()) t->Post();
            t->setRecNo(linha + 1);
        }
        if (!t->Editing()) t->Edit();
        t->SetFieldValue(campo, fb::Value(texto));
    } catch (const std::exception& e) {
        Diz(e);
        return false;
    }
    return true;
}

bool GradeEditavel::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger != EditKeyPressed && trigger != AnyKeyPressed) return ui::DBGrid::edit(index, trigger, event);
    if (editor_ || !Editavel(index)) return false;
    QString inicial = model()->data(index).toString();
    if (trigger == AnyKeyPressed) {
        // A printable key starts the text anew, as typing over a cell does.
        auto* k = event && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Arrows carry no text and Enter carries an unprintable one, so neither opens an editor.
        // Typing 7 over "123" opens it holding just "7", while F2 keeps "123".
        if (!k || k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        inicial = k->text();
    }
    celula_ = index;
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(QStringLiteral("EditorCelula"));
    editor_->setGeometry(visualRect(index));
    editor_->setText(inicial);
    editor_->show();
    editor_->setFocus();
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { fechaEditor(true); });
    connect(editor_, &QLineEdit::editingFinished, this, [this] { fechaEditor(true); });
    return true;
}

void GradeEditavel::fechaEditor(bool grava) {
    if (!editor_) return;
    QPointer<QLineEdit> e = editor_;
    // Cleared before setFocus, because losing the focus makes the editor emit editingFinished,
    // which calls back here; the second call then stops at the first test and the text is given
    // once.
    editor_ = nullptr;
    const QString texto = e->text();
    const QModelIndex i = celula_;
    // Deletion is deferred because this runs inside a signal or event of the editor itself.
    e->deleteLater();
    setFocus();
    if (!grava || !i.isValid()) return;
    const int linha = i.row(), coluna = i.column();
    Digita(linha, Column(coluna).FieldName(), texto);
    // The row shown again keeps the cell that was typed current.
    setCurrentIndex(model()->index(linha, coluna));
}

bool GradeEditavel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        fechaEditor(false);
        return true;
    }
    return ui::DBGrid::eventFilter(watched, event);
}

void GradeEditavel::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Leaving the row being typed writes it, as moving a table does.
    if (auto* t = qobject_cast<fb::Table*>(DataSet());
        t && t->Editing() && current.isValid() && previous.isValid() && current.row() != previous.row()) {
        // A refused Post is shown, and the base class still gets the change of cell.
        try {
            t->Post();
        } catch (const std::exception& e) {
            Diz(e);
        }
    }
    ui::DBGrid::currentChanged(current, previous);
}

}  // namespace zelmonte
