#include "ui/DBControls.h"

#include "ui/CaixaEditavel.h"

#include "fb/DataSet.h"
#include "fb/Query.h"
#include "fb/HeldRefusals.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>

#include <exception>

namespace ui {

void ShowDataError(const QString& text) { dialogs().Message(text, QStringLiteral("ERRO"), Dialogs::Icon::Error); }

namespace {

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

// ---- FieldLink -------------------------------------------------------------

FieldLink::FieldLink(std::function<void()> show, QObject* parent) : QObject(parent), show_(std::move(show)) {}

void FieldLink::setDataSource(DataSource* source) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) connect(source_, &DataSource::dataSetChanged, this, [this] { bind(); });
    bind();
}

void FieldLink::setDataField(const QString& field) {
    release();
    field_ = field;
    changed();
}

FieldLink::~FieldLink() { release(); }

void FieldLink::bind() {
    release();
    for (auto& c : connections_) disconnect(c);
    bound_ = rows();
    if (bound_) {
        connections_[0] = connect(bound_, &fb::DataSet::opened, this, [this] { changed(); });
        connections_[1] = connect(bound_, &fb::DataSet::closed, this, [this] { changed(); });
        connections_[2] = connect(bound_, &fb::DataSet::rowsChanged, this, [this] { changed(); });
        connections_[3] = connect(bound_, &fb::DataSet::currentChanged, this, [this] { changed(); });
        // What the dataset held is gone with it.
        connections_[4] = connect(bound_, &QObject::destroyed, this, [this] {
            release();
            changed();
        });
    }
    changed();
}

void FieldLink::release() {
    if (!holding_) return;
    holding_ = false;
    fb::ReleaseRefusal(heldOn_, this);
    heldOn_ = nullptr;
}

void FieldLink::changed() {
    if (writing_) return;
    if (holding_) {
        // The refused text stays in the control while its row is being
        // edited (another control writing the row, say).
        fb::DataSet* d = rows();
        if (d && d == bound_ && d->Active() && d->EditingRow() && column() >= 0) return;
        release();
    }
    inRun_ = false;
    if (show_) show_();
}

int FieldLink::column() const {
    fb::DataSet* d = rows();
    if (!d || !d->Active() || field_.isEmpty()) return -1;
    return d->FieldIndex(field_);
}

QString FieldLink::text() const {
    const int c = column();
    return c < 0 ? QString() : rows()->CurrentText(c);
}

bool FieldLink::canWrite() const { return column() >= 0 && rows()->CanModify(); }

QString FieldLink::caption() const {
    auto* controle = qobject_cast<QWidget*>(parent());
    if (!controle) return {};
    for (const QLabel* l : controle->window()->findChildren<QLabel*>()) {
        if (l->buddy() != controle) continue;
        // The label's text as it shows: no mnemonic marks, no closing colon.
        const QString t = l->text();
        QString shown;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == QLatin1Char('&')) {
                if (i + 1 < t.size() && t[i + 1] == QLatin1Char('&')) shown += t[++i];
                continue;
            }
            shown += t[i];
        }
        shown = shown.trimmed();
        if (shown.endsWith(QLatin1Char(':'))) shown.chop(1);
        return shown.trimmed();
    }
    return {};
}

bool FieldLink::write(const QString& text, bool report) {
    if (!canWrite()) return false;
    fb::DataSet* d = rows();
    const int c = column();
    const QString held = d->CurrentText(c);
    // The edit begins with the first write after the row was shown or the
    // control was left: a refusal puts back what the row held then, whatever
    // the keys did since (typing in the middle, deleting, pasting).
    if (!inRun_) beforeRun_ = held;
    inRun_ = true;
    writing_ = true;
    try {
        if (!d->EditingRow()) d->EditRow();
        fb::SetCurrentText(*d, c, text, caption());
    } catch (const std::exception& e) {
        if (held != beforeRun_) {
            try {
                d->SetCurrentText(c, beforeRun_);
            } catch (const std::exception&) {
                // It was in the row before: the field took it then.
            }
        }
        const QString why = errorText(e);
        if (keepsRefused_ && d->EditingRow()) {
            if (heldOn_ != d) release();
            holding_ = true;
            heldOn_ = d;
            fb::HoldRefusal(d, this, why);
        }
        writing_ = false;
        if (report) ShowDataError(why);
        return false;
    }
    release();
    writing_ = false;
    return true;
}

// ---- DBEdit ----------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_([this] { Refresh(); }, this) {
    link_.keepRefused();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { link_.write(t, false); });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isReadOnly() && link_.canWrite() && text() != link_.text() && !link_.write(text(), true) &&
            !link_.holding())
            Refresh();
        link_.settle();
    });
}

void DBEdit::Refresh() {
    // The box takes the field's width; a value longer than the box edits is
    // shown whole, read-only (never cut, and so never written back cut).
    if (fb::DataSet* d = link_.rows(); d && link_.column() >= 0) {
        const fb::FieldDef& f = d->FieldDefs(link_.column());
        if (f.type == fb::FieldType::String && f.size > 0) LimitaAColuna(this, f.size);
    }
    const QString t = link_.text();
    if (t != text()) PoeTextoEditavel(this, t);
}

// ---- DBMemo ----------------------------------------------------------------

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_([this] { Refresh(); }, this) {
    link_.keepRefused();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_ && !isReadOnly()) link_.write(stored(), false);
    });
}

QString DBMemo::stored() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void DBMemo::Refresh() {
    QString t = link_.text();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t == toPlainText()) return;
    loading_ = true;
    setPlainText(t);
    loading_ = false;
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!isReadOnly() && link_.canWrite() && stored() != link_.text() && !link_.write(stored(), true) &&
        !link_.holding())
        Refresh();
    link_.settle();
}

// ---- DBCheckBox ------------------------------------------------------------

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), link_([this] { Refresh(); }, this) {
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        if (!link_.write(on ? ValueChecked : ValueUnchecked, true)) Refresh();
    });
}

void DBCheckBox::Refresh() { setChecked(link_.text().compare(ValueChecked, Qt::CaseInsensitive) == 0); }

// ---- DBComboBox ------------------------------------------------------------

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), link_([this] { Refresh(); }, this) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int i) { Choose(itemText(i)); });
}

void DBComboBox::Choose(const QString& entry) {
    QString valor = entry;
    if (OnSetText) {
        try {
            valor = OnSetText(entry);
        } catch (const std::exception& e) {
            ShowDataError(errorText(e));
            valor.clear();
        }
    }
    if (valor.isEmpty() || !link_.write(valor, true)) Refresh();
}

void DBComboBox::Refresh() {
    const QString stored = link_.text();
    QString shown = stored;
    if (OnGetText && link_.column() >= 0) {
        try {
            shown = stored.isEmpty() ? QString() : OnGetText(stored);
        } catch (const std::exception& e) {
            shown.clear();
            ShowDataError(errorText(e));
        }
    }
    setCurrentIndex(shown.isEmpty() ? -1 : findText(shown));
}

// ---- DBNavigator -----------------------------------------------------------

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    static const char* const legendas[ButtonCount] = {"Primeiro", "Anterior", "Próximo", "Último", "Inserir",
                                                       "Excluir",  "Editar",   "Gravar",  "Cancelar"};
    static const char* const nomes[ButtonCount] = {"nbFirst",  "nbPrior", "nbNext", "nbLast",  "nbInsert",
                                                    "nbDelete", "nbEdit",  "nbPost", "nbCancel"};
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(1);
    for (int b = 0; b < ButtonCount; ++b) {
        auto* botao = new QPushButton(QString::fromUtf8(legendas[b]), this);
        botao->setObjectName(QLatin1String(nomes[b]));
        botao->setAutoDefault(false);
        connect(botao, &QPushButton::clicked, this, [this, b] { BtnClick(Button(b)); });
        linha->addWidget(botao);
        buttons_[size_t(b)] = botao;
    }
    UpdateButtons();
}

void DBNavigator::setDataSource(DataSource* source) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) connect(source_, &DataSource::dataSetChanged, this, [this] { bind(); });
    bind();
}

void DBNavigator::bind() {
    for (auto& c : connections_) disconnect(c);
    bound_ = source_ ? source_->Rows() : nullptr;
    if (bound_) {
        connections_[0] = connect(bound_, &fb::DataSet::opened, this, [this] { UpdateButtons(); });
        connections_[1] = connect(bound_, &fb::DataSet::closed, this, [this] { UpdateButtons(); });
        connections_[2] = connect(bound_, &fb::DataSet::rowsChanged, this, [this] { UpdateButtons(); });
        connections_[3] = connect(bound_, &fb::DataSet::currentChanged, this, [this] { UpdateButtons(); });
        connections_[4] = connect(bound_, &QObject::destroyed, this, [this] { UpdateButtons(); });
    }
    UpdateButtons();
}

void DBNavigator::setVisibleButtons(std::initializer_list<Button> buttons) {
    for (QPushButton* b : buttons_) b->setVisible(false);
    for (Button b : buttons) buttons_[size_t(b)]->setVisible(true);
}

void DBNavigator::UpdateButtons() {
    fb::DataSet* d = bound_;
    const bool ativo = d && d->Active();
    const bool editando = ativo && d->EditingRow();
    const bool gravavel = ativo && d->CanModify();
    const int n = ativo ? d->FetchedCount() : 0;
    const int r = ativo ? d->RecNo() : 0;
    const bool mais = ativo && d->CanFetchMore();
    buttons_[First]->setEnabled(ativo && r > 1);
    buttons_[Prior]->setEnabled(ativo && r > 1);
    buttons_[Next]->setEnabled(ativo && (r < n || mais));
    buttons_[Last]->setEnabled(ativo && (r < n || mais));
    buttons_[Insert]->setEnabled(gravavel);
    buttons_[Delete]->setEnabled(gravavel && (n > 0 || editando));
    buttons_[Edit]->setEnabled(gravavel && !editando && n > 0);
    buttons_[Post]->setEnabled(editando);
    buttons_[Cancel]->setEnabled(editando);
}

void DBNavigator::BtnClick(Button b) {
    fb::DataSet* d = bound_;
    if (!d || !d->Active()) return;
    if (BeforeAction && !BeforeAction(b)) {
        UpdateButtons();
        return;
    }
    try {
        switch (b) {
            case First:
                d->setRecNo(1);
                break;
            case Prior:
                if (d->RecNo() > 1) d->setRecNo(d->RecNo() - 1);
                break;
            case Next:
                if (d->RecNo() >= d->FetchedCount() && d->CanFetchMore()) d->FetchMore(1);
                if (d->RecNo() < d->FetchedCount()) d->setRecNo(d->RecNo() + 1);
                break;
            case Last:
                while (d->CanFetchMore()) d->FetchMore(1024);
                d->setRecNo(d->FetchedCount());
                break;
            case Insert:
                d->InsertRow();
                break;
            case Delete:
                if (ConfirmDelete && !dialogs().Question(QStringLiteral("Exclui o registro?"))) {
                    UpdateButtons();
                    return;
                }
                d->DeleteRow();
                break;
            case Edit:
                d->EditRow();
                break;
            case Post:
                d->PostRow();
                break;
            case Cancel:
                d->CancelRow();
                break;
            case ButtonCount:
                break;
        }
    } catch (const std::exception& e) {
        ShowDataError(QString::fromUtf8(e.what()));
        UpdateButtons();
        return;
    }
    UpdateButtons();
    if (OnClick) OnClick(b);
}

}  // namespace ui
