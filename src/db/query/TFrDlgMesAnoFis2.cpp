/*
 * Runs one dialog in two modes: a month with a fiscal year of the establishment, or a year alone
 * from a fixed list. Execute and ExecutaAnos set apenasAnos_ and fill the year list before the
 * dialog opens; BitBtn2Click and AnoEscolhido then read the flag to know whether the first and
 * last entries are years or not. The month list is filled once, in the constructor, and keeps its
 * choice between runs.
 */
#include "db/query/TFrDlgMesAnoFis2.h"

#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "ui/Dialogs.h"
#include "text/ItensNaJanela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFrDlgMesAnoFis2* FrDlgMesAnoFis2 = nullptr;

// Appends to anos without clearing it, and raises ErroConsulta when the query module has not been
// created.
void AnosPeriodosEstabAtual(QStringList& anos) {
    if (!dmarquivos) throw consulta::ErroConsulta(QStringLiteral("módulo de consultas da auditoria inexistente"));
    QStringList lista;
    dmarquivos->PreenchePeriodoAnos(lista);
    // The dialog writes its own prompt line.
    anos << lista.mid(1);
}

TFrDlgMesAnoFis2::TFrDlgMesAnoFis2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrDlgMesAnoFis2"));
    setWindowTitle(QStringLiteral("Selecione o mes e ano"));
    resize(339, 201);
    auto* grade = new QGridLayout(this);
    auto* rotuloMes = new QLabel(QStringLiteral("Mês"), this);
    ComboBoxMes = new QComboBox(this);
    ComboBoxMes->setObjectName(QStringLiteral("ComboBoxMes"));
    ComboBoxMes->setMaxVisibleItems(20);
    // The position in this list is the month number that Execute returns: 0 is the prompt, 1 to 12
    // are the months and 13 is every month. Reordering or inserting entries would change the
    // results.
    ComboBoxMes->addItems({QStringLiteral("SELECIONE UM MES"), QStringLiteral("janeiro"), QStringLiteral("fevereiro"),
                           QStringLiteral("março"), QStringLiteral("abril"), QStringLiteral("maio"),
                           QStringLiteral("junho"), QStringLiteral("julho"), QStringLiteral("agosto"),
                           QStringLiteral("setembro"), QStringLiteral("outubro"), QStringLiteral("novembro"),
                           QStringLiteral("dezembro"), QStringLiteral("TODOS OS MESES")});
    ComboBoxMes->setCurrentIndex(0);
    rotuloMes->setBuddy(ComboBoxMes);
    auto* rotuloAno = new QLabel(QStringLiteral("Ano"), this);
    ComboBoxAno = new QComboBox(this);
    ComboBoxAno->setObjectName(QStringLiteral("ComboBoxAno"));
    ComboBoxAno->setMaxVisibleItems(13);
    rotuloAno->setBuddy(ComboBoxAno);
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // With autoDefault off on both buttons, Enter in a combo box does not press either of them.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Confirma&r"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    grade->addWidget(rotuloMes, 0, 0);
    grade->addWidget(ComboBoxMes, 0, 1);
    grade->addWidget(rotuloAno, 1, 0);
    grade->addWidget(ComboBoxAno, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    grade->addLayout(botoes, 2, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // Confirming goes through the checks of BitBtn2Click instead of straight to accept.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    PreenchePeriodoAnos = AnosPeriodosEstabAtual;
}

void TFrDlgMesAnoFis2::PreencheComboAnos() {
    QStringList anos;
    // The years are fetched before the combo box is cleared, so an exception from the source
    // leaves the old entries in place.
    if (PreenchePeriodoAnos) PreenchePeriodoAnos(anos);
    ComboBoxAno->clear();
    ComboBoxAno->addItem(QStringLiteral("SELECIONE O ANO"));
    ComboBoxAno->addItems(text::ItensParaJanela(anos));
    ComboBoxAno->addItem(QStringLiteral("TODOS OS ANOS"));
    ComboBoxAno->setCurrentIndex(0);
}

bool TFrDlgMesAnoFis2::Execute(int& mes, int& ano) {
    apenasAnos_ = false;
    if (mes >= 1 && mes <= 12) ComboBoxMes->setCurrentIndex(mes);
    PreencheComboAnos();
    if (exec() != QDialog::Accepted) return false;
    // Both results are written only after acceptance, so a cancelled dialog leaves the caller's
    // values alone.
    mes = ComboBoxMes->currentIndex();
    ano = AnoEscolhido();
    return true;
}

bool TFrDlgMesAnoFis2::ExecutaAnos() {
    // The flag stays set after the dialog closes, so the caller can read AnoEscolhido until the
    // next Execute.
    apenasAnos_ = true;
    ComboBoxAno->clear();
    ComboBoxAno->addItems({QStringLiteral("2017"), QStringLiteral("2018"), QStringLiteral("2019"),
                           QStringLiteral("2020"), QStringLiteral("2021"), QStringLiteral("2022")});
    ComboBoxAno->setCurrentIndex(0);
    return exec() == QDialog::Accepted;
}

int TFrDlgMesAnoFis2::AnoEscolhido() const {
    const int i = ComboBoxAno->currentIndex();
    if (apenasAnos_) return i < 0 ? 0 : ComboBoxAno->currentText().toInt();
    if (i <= 0 || i == ComboBoxAno->count() - 1) return 0;
    return ComboBoxAno->currentText().toInt();
}

void TFrDlgMesAnoFis2::BitBtn2Click() {
    // The year-only list holds years alone: any of them may be confirmed,
    // whatever the month list shows.
    if (apenasAnos_) {
        if (ComboBoxAno->currentIndex() >= 0) accept();
        return;
    }
    // The position is tested, not AnoEscolhido, because that returns 0 both for the prompt and for
    // the valid choice of every year.
    if (ComboBoxAno->currentIndex() == 0) {
        ui::dialogs().Message(QStringLiteral("escolha uma opção válida no campo ano"));
        return;
    }
    if (ComboBoxMes->currentIndex() == 0) {
        ui::dialogs().Message(QStringLiteral("escolha uma opção válida no CAMPO MES"));
        return;
    }
    accept();
}
