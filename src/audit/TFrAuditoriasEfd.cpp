// The EFD ICMS/IPI file of the workbench: inputs, the generated text and
// its file.

#include "audit/TFrAuditoriasEfd.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Rotinasgerais::Erro;

// The year list starts here and runs up to the current year. Mostra looks an exercise's year up in
// that list, so an exercise that began before 2013 does not change the selection.
constexpr int kPrimeiroAno = 2013;

QPushButton* Botao(QWidget* pai, QBoxLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// The page gets a QVBoxLayout at birth because the constructor later casts its layout() to that
// type without a test. It is created without a parent and handed to the page control.
QWidget* Pagina(ui::PageControl* c, const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    new QVBoxLayout(w);
    c->addPage(w, QString::fromLatin1(nome));
    return w;
}

}  // namespace

// Builds the inputs page and the memo page, then wires their four buttons. The order of the two
// Pagina calls fixes the indexes used elsewhere: 0 is the inputs, 1 is the generated text.
TFrAuditorias::Efd::Efd(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    Paginas = new ui::PageControl(janela->TabSheet20);
    Paginas->setObjectName(QStringLiteral("PageControlTab20"));
    // TabSheet20 must already carry a QVBoxLayout when this object is built; the cast does not
    // check it.
    static_cast<QVBoxLayout*>(janela->TabSheet20->layout())->addWidget(Paginas, 1);
    QWidget* entrada = Pagina(Paginas, "TabSheet20_1");
    QWidget* texto = Pagina(Paginas, "TabSheet20_3");
    Rotinasgerais::EscondeAbas(Paginas);

    auto* le = static_cast<QVBoxLayout*>(entrada->layout());
    le->addWidget(new QLabel(QStringLiteral("GERA ARQUIVO EFD ICMS - IPI"), entrada));
    auto* f = new QFormLayout;
    auto rotulo = [entrada](const QString& t, QWidget* w) {
        auto* l = new QLabel(t, entrada);
        l->setBuddy(w);
        return l;
    };
    ComboBox10 = new QComboBox(entrada);
    ComboBox10->setObjectName(QStringLiteral("ComboBox10"));
    // Filled once, in ascending order. With a system date before 2013 the list stays empty, which
    // is the case Button244Click refuses.
    for (int a = kPrimeiroAno; a <= QDate::currentDate().year(); ++a) ComboBox10->addItem(QString::number(a));
    ComboBox11 = new QComboBox(entrada);
    ComboBox11->setObjectName(QStringLiteral("ComboBox11"));
    // Months are listed in order, so the index is the month minus one. Mes() and Mostra both rely
    // on that.
    for (int m = 1; m <= 12; ++m) ComboBox11->addItem(QString::number(m));
    f->addRow(rotulo(QStringLiteral("Ano"), ComboBox10), ComboBox10);
    f->addRow(rotulo(QStringLiteral("Mês"), ComboBox11), ComboBox11);
    // Each call adds one labelled row to the form, so the order of the calls is the order on
    // screen. The lambda may hold rotulo by reference because it is used only inside this
    // constructor.
    auto edit = [entrada, f, &rotulo](const char* nome, const char* legenda, const char* inicial) {
        auto* e = new QLineEdit(QString::fromLatin1(inicial), entrada);
        e->setObjectName(QString::fromLatin1(nome));
        f->addRow(rotulo(QString::fromUtf8(legenda), e), e);
        return e;
    };
    Edit150 = edit("Edit150", "COD_VER", "008");
    Edit151 = edit("Edit151", "COD_FIN", "0");
    Edit139 = edit("Edit139", "NOME", "");
    Edit140 = edit("Edit140", "CNPJ", "");
    Edit141 = edit("Edit141", "CPF", "");
    Edit143 = edit("Edit143", "UF", "");
    Edit144 = edit("Edit144", "IE", "");
    Edit145 = edit("Edit145", "COD_MUN", "");
    Edit146 = edit("Edit146", "IM", "");
    Edit147 = edit("Edit147", "SUFRAMA", "");
    Edit148 = edit("Edit148", "IND_PERFIL", "B");
    Edit149 = edit("Edit149", "IND_ATIV", "1");
    le->addLayout(f);
    auto* be = new QHBoxLayout;
    Button244 = Botao(entrada, be, "Button244", QStringLiteral("Gera Arquivo"));
    BitBtn132 = Botao(entrada, be, "BitBtn132", QStringLiteral("&Retornar"));
    be->addStretch(1);
    le->addLayout(be);
    le->addStretch(1);

    auto* lt = static_cast<QVBoxLayout*>(texto->layout());
    Label361 = new QLabel(texto);
    Label361->setObjectName(QStringLiteral("Label361"));
    lt->addWidget(Label361);
    Memo7 = new QPlainTextEdit(texto);
    Memo7->setObjectName(QStringLiteral("Memo7"));
    Memo7->setLineWrapMode(QPlainTextEdit::NoWrap);
    lt->addWidget(Memo7, 1);
    auto* bt = new QHBoxLayout;
    Button247 = Botao(texto, bt, "Button247", QStringLiteral("Gera Arquivo"));
    BitBtn134 = Botao(texto, bt, "BitBtn134", QStringLiteral("&Retornar"));
    bt->addStretch(1);
    lt->addLayout(bt);

    // Handlers report refusals by throwing Erro, and an exception must not leave a Qt slot, so
    // each click runs inside Protege. The inner lambdas copy this, janela and acao, since liga and
    // its parameters are gone by the time a button is clicked.
    auto liga = [this, janela](QPushButton* b, void (Efd::*acao)()) {
        QObject::connect(b, &QPushButton::clicked, janela,
                         [this, janela, acao] { janela->Protege([this, acao] { (this->*acao)(); }); });
    };
    liga(Button244, &Efd::Button244Click);
    liga(BitBtn132, &Efd::BitBtn132Click);
    liga(Button247, &Efd::Button247Click);
    liga(BitBtn134, &Efd::BitBtn134Click);
    janela->DefineRetornar(BitBtn132);
    janela->DefineRetornar(BitBtn134);
}

// An exercise starting on 01/07/2014 selects 2014 and month index 6. If the date cannot be read or
// its year is not listed, both boxes keep what they had, so a month is never changed without its
// year.
void TFrAuditorias::Efd::Mostra() {
    // The period starts at the exercise's own month when its year is listed.
    const QDate inicio = QDate::fromString(servico.Exerc.DATAINICIO, QStringLiteral("dd/MM/yyyy"));
    if (inicio.isValid()) {
        const int i = ComboBox10->findText(QString::number(inicio.year()));
        if (i >= 0) {
            ComboBox10->setCurrentIndex(i);
            ComboBox11->setCurrentIndex(inicio.month() - 1);
        }
    }
    janela_->PageControl1->setActivePage(janela_->TabSheet20);
    Paginas->setActivePageIndex(0);
}

// With no year selected the text is empty and the result is 0.
int TFrAuditorias::Efd::Ano() const { return ComboBox10->currentText().toInt(); }

int TFrAuditorias::Efd::Mes() const { return ComboBox11->currentIndex() + 1; }

// March 2016 gives "01032016". The month is padded to two digits so that the date has eight
// characters.
QString TFrAuditorias::Efd::DataIniEfd() const {
    return QStringLiteral("01") + Rotinasgerais::IntComZeros(Mes(), 2) + ComboBox10->currentText();
}

// The last day depends on the year too: February 2016 gives "29022016", February 2015 "28022015".
QString TFrAuditorias::Efd::DataFimEfd() const {
    return Rotinasgerais::IntComZeros(Rotinasgerais::DiasNoMesAno(Mes(), Ano()), 2) +
           Rotinasgerais::IntComZeros(Mes(), 2) + ComboBox10->currentText();
}

void TFrAuditorias::Efd::Button244Click() {
    // The order of this table is the field order of record 0000. The first two entries go before
    // the period dates and the other ten after them, so moving or adding an entry also means
    // revising the bounds 2 and 12 of the loops below.
    const struct {
        QLineEdit* edit;
        const char* campo;
    } campos[] = {{Edit150, "COD_VER"}, {Edit151, "COD_FIN"}, {Edit139, "NOME"},    {Edit140, "CNPJ"},
                  {Edit141, "CPF"},     {Edit143, "UF"},      {Edit144, "IE"},      {Edit145, "COD_MUN"},
                  {Edit146, "IM"},      {Edit147, "SUFRAMA"}, {Edit148, "IND_PERFIL"}, {Edit149, "IND_ATIV"}};
    // A "|" inside a field would end it and shift every field after it.
    for (const auto& c : campos)
        if (c.edit->text().contains(QLatin1Char('|'))) {
            c.edit->setFocus();
            throw Erro(QStringLiteral("o caractere \"|\" não pode ser usado no campo ") + QString::fromLatin1(c.campo) +
                       QStringLiteral(": '") + c.edit->text() + QLatin1Char('\''));
        }
    // Tested before anything is changed, like the "|" above: without a year the dates would come
    // out as day and month only.
    if (ComboBox10->currentIndex() < 0) throw Erro(QStringLiteral("ano do período não definido"));

    // Contagem is a member and outlives the call. Without this, a second generation would add its
    // counts to those of the first.
    Contagem.Limpa();
    const QString ini = DataIniEfd();
    const QString fim = DataFimEfd();
    QStringList linhas;
    // Adds the line and counts its type in one step. The 9900 lines are made from Contagem, so a
    // record put straight into linhas would be missing from them.
    auto registro = [this, &linhas](const QString& tipo, const QString& linha) {
        linhas << linha;
        Contagem.Adiciona(tipo, 1);
    };
    // For March 2016 with the initial codes the line begins "|0000|008|0|01032016|31032016|",
    // followed by the ten remaining boxes. An empty box still yields its "|", which keeps the
    // later fields in place.
    QString r0000 = QStringLiteral("|0000|");
    for (int i = 0; i < 2; ++i) r0000 += campos[i].edit->text() + QLatin1Char('|');
    r0000 += ini + QLatin1Char('|') + fim + QLatin1Char('|');
    for (int i = 2; i < 12; ++i) r0000 += campos[i].edit->text() + QLatin1Char('|');
    registro(QStringLiteral("0000"), r0000);
    registro(QStringLiteral("0001"), QStringLiteral("|0001|0|"));
    // FANTASIA, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL.
    registro(QStringLiteral("0005"), QStringLiteral("|0005|") + QString(9, QLatin1Char('|')));
    // NOME, CPF, CRC, CNPJ, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL, COD_MUN.
    registro(QStringLiteral("0100"), QStringLiteral("|0100|") + QString(13, QLatin1Char('|')));
    // The closing totals of these blocks are literals that include the block's opening and closing
    // lines: here 0000, 0001, 0005, 0100 and 0990 make 5. Adding a record to a block means raising
    // its total by hand.
    registro(QStringLiteral("0990"), QStringLiteral("|0990|5|"));
    // Blocks with nothing but an opening and a closing line carry 1 in the opening record and a
    // total of 2. Those with records of their own carry 0.
    registro(QStringLiteral("C001"), QStringLiteral("|C001|1|"));
    registro(QStringLiteral("C990"), QStringLiteral("|C990|2|"));
    registro(QStringLiteral("D001"), QStringLiteral("|D001|1|"));
    registro(QStringLiteral("D990"), QStringLiteral("|D990|2|"));
    registro(QStringLiteral("E001"), QStringLiteral("|E001|0|"));
    registro(QStringLiteral("E100"), QStringLiteral("|E100|") + ini + QLatin1Char('|') + fim + QLatin1Char('|'));
    registro(QStringLiteral("E110"), QStringLiteral("|E110|") + QStringLiteral("0|").repeated(14));
    registro(QStringLiteral("E990"), QStringLiteral("|E990|4|"));
    registro(QStringLiteral("G001"), QStringLiteral("|G001|1|"));
    registro(QStringLiteral("G990"), QStringLiteral("|G990|2|"));
    registro(QStringLiteral("H001"), QStringLiteral("|H001|0|"));
    registro(QStringLiteral("H005"), QStringLiteral("|H005|") + fim + QStringLiteral("|0|01|"));
    registro(QStringLiteral("H990"), QStringLiteral("|H990|3|"));
    // Block K is written from 2016 on; a 2015 period goes from H990 straight to 1001.
    if (Ano() > 2015) {
        registro(QStringLiteral("K001"), QStringLiteral("|K001|1|"));
        registro(QStringLiteral("K990"), QStringLiteral("|K990|2|"));
    }
    registro(QStringLiteral("1001"), QStringLiteral("|1001|0|"));
    registro(QStringLiteral("1010"), QStringLiteral("|1010|") + QStringLiteral("N|").repeated(9));
    registro(QStringLiteral("1990"), QStringLiteral("|1990|3|"));
    registro(QStringLiteral("9001"), QStringLiteral("|9001|0|"));

    // The 9900 lines list every type written, then 9990, 9999 and 9900
    // itself, which counts its own line.
    Contagem.Adiciona(QStringLiteral("9990"), 1);
    Contagem.Adiciona(QStringLiteral("9999"), 1);
    // The argument is worked out before the new entry exists, hence the + 1. With block K there
    // are 24 types up to 9001; 9990 and 9999 make 26, and 9900 is entered with 27, the number of
    // 9900 lines the loop writes.
    Contagem.Adiciona(QStringLiteral("9900"), Contagem.Count() + 1);
    for (int i = 0; i < Contagem.Count(); ++i)
        linhas << QStringLiteral("|9900|") + Contagem.Items(i).registro + QLatin1Char('|') +
                      QString::number(Contagem.Items(i).quantidade) + QLatin1Char('|');
    // Block 9: 9001, the 9900 lines, 9990 and 9999.
    linhas << QStringLiteral("|9990|") + QString::number(1 + Contagem.Count() + 2) + QLatin1Char('|');
    linhas << QStringLiteral("|9999|") + QString::number(linhas.size() + 1) + QLatin1Char('|');

    // Replaces the whole memo, so changes typed into an earlier text are lost when the file is
    // generated again.
    ui::PoeTextoEditavel(Memo7, linhas.join(QLatin1Char('\n')));
    Label361->setText(text::TextoParaJanela(QStringLiteral("periodo de ") + ini + QStringLiteral(" a ") + fim));
    Paginas->setActivePageIndex(1);
}

// Saves what the memo holds, without recounting. Filling in fields of an existing line leaves the
// totals right, while a line added or removed by hand needs its block, 9900, 9990 and 9999 lines
// adjusted by hand too.
void TFrAuditorias::Efd::Button247Click() {
    if (!ui::TextoInteiro(Memo7)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    // The dialog is shared through dmarquivos, so its folder, filter and name are all set before
    // each use.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.InitialDir = Geralbrevanton::PastaExportaEfd();
    dlg.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    // CNPJ and period come from the inputs page, not from the memo text. March 2016 ends the name
    // with "2016_03.txt".
    dlg.FileName = QDir(dlg.InitialDir)
                       .filePath(QStringLiteral("arquivo EFD ICMS-IPI ") + Edit140->text().trimmed() + QLatin1Char(' ') +
                                 ComboBox10->currentText() + QLatin1Char('_') + Rotinasgerais::IntComZeros(Mes(), 2) +
                                 QStringLiteral(".txt"));
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("grava EFD EM ") + nome)) return;
    QString texto;
    // Line ends become CR LF, and the last line gets one too. The generated text has no final line
    // feed, so it gains no blank line at the end.
    const QStringList linhas = Memo7->toPlainText().split(QLatin1Char('\n'));
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    QString erro;
    if (!text::GravaArquivo(nome, texto, text::Codificacao::Cp1252, &erro)) throw Erro(erro);
    ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" gravado"));
}

void TFrAuditorias::Efd::BitBtn132Click() { janela_->PageControl1->setActivePageIndex(janela_->PaginaRetorno); }

// Only the page changes: the inputs and the memo keep their contents.
void TFrAuditorias::Efd::BitBtn134Click() { Paginas->setActivePageIndex(0); }
