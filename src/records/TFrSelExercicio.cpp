/*
 * Shows a maximized dialog with a service text, a grid of exercises and a status bar, and closes
 * with Accepted on a double click or Rejected on Escape or the button. The constructor builds the
 * widgets, FormShow fills the texts at each show, and eventFilter routes grid events to the
 * handlers. The chosen row is not returned: the caller binds the grid beforehand and reads its
 * data source after an Accepted result.
 */
#include "records/TFrSelExercicio.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "text/TextoNaJanela.h"


#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// The constructor does not assign this pointer; whoever creates the dialog through it must do so.
TFrSelExercicio* FrSelExercicio = nullptr;
std::function<void(QString& servidor, QString& nome)> TFrSelExercicio::InformaBancoApl;

TFrSelExercicio::TFrSelExercicio(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrSelExercicio"));
    resize(928, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Widgets get a parent, so Qt deletes them with the dialog and no destructor is needed.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(89);
    auto* lp = new QVBoxLayout(Panel1);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont f1 = Label1->font();
    f1.setBold(true);
    f1.setPixelSize(13);
    Label1->setFont(f1);
    Label2 = new QLabel(QStringLiteral("Duplo clique na linha abaixo para selecionar o exercício correspondente"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont f2 = Label2->font();
    f2.setBold(true);
    f2.setPixelSize(16);
    Label2->setFont(f2);
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press the button and
    // reject the dialog.
    BitBtn1->setAutoDefault(false);
    auto* linha = new QHBoxLayout;
    linha->addWidget(Label2, 1);
    linha->addWidget(BitBtn1);
    lp->addWidget(Label1);
    lp->addLayout(linha);
    layout->addWidget(Panel1);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Label2->setBuddy(DBGrid1);
    layout->addWidget(DBGrid1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setMinimumWidth(200);
    StatusPanel1 = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    layout->addWidget(StatusBar1);

    // The form sees every key first, and a double click anywhere on the grid
    // (also where there is no row) picks.
    DBGrid1->installEventFilter(this);
    // Item views receive mouse events on their viewport, so the filter on the grid alone would
    // miss the double click.
    DBGrid1->viewport()->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFrSelExercicio::showEvent(QShowEvent* event) {
    // Runs before the base handler on every show event, so a dialog shown again gets fresh texts.
    FormShow();
    QDialog::showEvent(event);
}

void TFrSelExercicio::FormShow() {
    // Adds the maximized flag and keeps the other window state bits.
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    Label1->setText(text::TextoParaJanela(servico.TextoServico()));
    // Calling an empty std::function throws, so without a provider the status panels just stay as
    // they are.
    if (InformaBancoApl) {
        QString servidor, nome;
        InformaBancoApl(servidor, nome);
        StatusPanel0->setText(text::TextoParaJanela(servidor));
        StatusPanel1->setText(text::TextoParaJanela(nome));
    }
}

void TFrSelExercicio::FormKeyPress(QChar key) {
    if (key == QChar(27)) done(QDialog::Rejected);
}

void TFrSelExercicio::DBGrid1DblClick() { done(QDialog::Accepted); }

void TFrSelExercicio::BitBtn1Click() { done(QDialog::Rejected); }

bool TFrSelExercicio::eventFilter(QObject* watched, QEvent* event) {
    // Escape is consumed here while the grid has the focus, before the grid can act on it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return true;
    }
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        QDialog::eventFilter(watched, event);
        // The first press of the double click was not filtered, so the grid has already handled it
        // when the dialog closes. Returning true keeps the double click itself from the grid.
        DBGrid1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
