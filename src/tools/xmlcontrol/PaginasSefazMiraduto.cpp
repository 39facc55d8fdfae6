/*
 * Builds and drives four pages of the main window for data taken from the tax authority's site:
 * access key lists, taken keys with their change of month, typed totals, and spreadsheets. The
 * pages share dmarquivos, which opens the queries and sends the commands, and the window w_, which
 * gives the selected month and year and switches pages. A list is shown by releasing its grid,
 * setting a new query and then bringing its page forward; writes are followed by the same reload.
 * Where a page has an incoming and an outgoing side, its handlers pass a flag to one private
 * method. Both kinds of CSV import go through ImportaArquivoCsvSefaz.
 */
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/PaginasSefazMiraduto.h"

#include "common/ProtegeJanela.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace miraduto {

namespace {

using controles::Botao;
using controles::Liga;

const QString kDiretorios = QStringLiteral("DIRETORIOS");

// A null name leaves the label without an object name, as is done for plain headings.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, bool negrito = false) {
    auto* t = new QLabel(texto, pai);
    if (nome) t->setObjectName(QLatin1String(nome));
    if (negrito) {
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }
    return t;
}

// Created without a parent; the constructors fill it and hand it to a page control with addPage.
QWidget* Pagina(const char* nome) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(nome));
    return w;
}

ui::DBGrid* Grade(QWidget* pai, QLayout* l, const char* nome, const QString& rotulo) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(g);
    l->addWidget(r);
    l->addWidget(g);
    return g;
}

QLineEdit* Caixa(QWidget* pai, QBoxLayout* l, const char* nome, const QString& rotulo) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    auto* r = new QLabel(rotulo, pai);
    r->setBuddy(e);
    l->addWidget(r);
    l->addWidget(e);
    return e;
}

// Connects a button to a handler run through the error box.
// The dataset of a grid when it stands on a row.
fb::Query* LinhaAtual(ui::DBGrid* g) {
    // Gives null when there is no query, when it is closed or empty, or when it stands past the
    // last row. Callers take null as nothing to do, so a double click or a button on an empty grid
    // passes silently.
    fb::Query* q = g->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return nullptr;
    return q;
}

// Trimmed because Firebird pads CHAR columns with blanks, which would otherwise end up in
// messages, edit boxes and the commands built from the value.
QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); }

// A whole number typed in a box: digits alone (blanks around them ignored);
// anything else raises naming the box.
int Inteiro(const QLineEdit* e, const QString& nome) {
    const QString t = e->text().trimmed();
    bool ok = !t.isEmpty();
    // isDigit also accepts digits of other scripts, so the code limit keeps it to 0 through 9. A
    // sign is no digit either, so "-3" is refused.
    for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 128;
    // Nine digits reach at most 999999999, which fits an int, so toInt cannot overflow. Since
    // digits alone cannot give a negative number, -1 marks a refusal: " 12 " gives 12, while an
    // empty box, "1a" and a ten-digit number all give -1 and raise below.
    const int n = ok && t.size() <= 9 ? t.toInt() : -1;
    if (n < 0) throw Rotinasgerais::Erro(QStringLiteral("'") + e->text() + QStringLiteral("' não é um número inteiro válido para ") + nome);
    return n;
}

}  // namespace

// Returns false, leaving r untouched, when the dialog is cancelled or the file does not open; the
// second case has already been told to the user. Returns true once the whole file was read, with r
// holding the result. A missing database, a refused reservation or a reading error raises instead.
bool ImportaArquivoCsvSefaz(CsvSefaz tipo, ResultadoCsvSefaz& r) {
    // The four kinds share two remembered folders: the key list and the spreadsheet of the same
    // side use one setting.
    const bool saida = tipo == CsvSefaz::ChavesSaidas || tipo == CsvSefaz::PlanilhaSaidas;
    const QString chave = saida ? QStringLiteral("CSV_SAIDAS") : QStringLiteral("CSV_ENTRADAS");
    ui::FileDialog& dialogo = dmarquivos->OpenDialog1;
    // The dialog belongs to dmarquivos and is shared, so a filter left by another use is removed
    // first.
    dialogo.Filter.clear();
    dialogo.InitialDir = ServicoAtual.LeIni(kDiretorios, chave, Rotinasgerais::DiretorioAplicacao());
    if (!dialogo.Execute()) return false;
    const QString arquivo = dialogo.FileName;
    // Read a record at a time while it is written.
    const std::unique_ptr<QFileDevice> f = text::AbreLeitura(arquivo);
    if (!f->isOpen()) {
        ui::ShowMessage(QStringLiteral("arquivos [") + arquivo + QStringLiteral("] NÃO PODE SER ABERTO"));
        return false;
    }
    // Stored before the import starts, so the folder is remembered even when the import itself
    // fails.
    ServicoAtual.GravaIni(kDiretorios, chave, QFileInfo(arquivo).absolutePath());
    // One run at a time on the control file, across copies of the tool.
    if (!dmarquivos->db()) throw Rotinasgerais::Erro(QStringLiteral("banco de dados de controle não atribuído"));
    ReservaImportacao reserva(dmarquivos->db()->params(), ReservaControle);
    if (!reserva.Reserva(QStringLiteral("planilha ") + QFileInfo(arquivo).fileName()))
        throw Rotinasgerais::Erro(reserva.Motivo);
    // Must come after the reservation is obtained: before that, another copy of the tool could
    // still be writing to these tables.
    reserva.LimpaInterrompida(TabelasReservaControle());
    // The reader takes its records from the open file as the import goes, so f has to stay alive
    // until the import returns. The layout depends on the kind of file.
    text::LeitorRegistros leitor(LeiauteCsvSefaz(tipo), *f);
    // The result is stored before the file's error state is tested, because the message of a
    // failed reading includes the summary of what had been written by then.
    r = ImportaCsvSefaz(*dmarquivos, tipo, leitor, ServicoAtual.Estab.CNPJ);
    // What was written before the disk failed stays, and is said with it.
    if (f->error() != QFileDevice::NoError)
        throw Rotinasgerais::Erro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pôde ser lido até o fim: ") +
                                  f->errorString() + QLatin1Char('\n') + TextoResumoCsvSefaz(r));
    return true;
}

// =============================================================== key lists

PaginaChavesSefaz::PaginaChavesSefaz(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Rotulo(pagina, nullptr, QStringLiteral("CADASTRA CHAVES DE ACESSO DO SITE DA SEFAZ"), true));
    Label80 = Rotulo(pagina, "Label80", QString());
    l->addWidget(Label80);
    PageControlTab2 = new ui::PageControl(pagina);
    PageControlTab2->setObjectName(QStringLiteral("PageControlTab2"));
    l->addWidget(PageControlTab2, 1);
    // The first pass builds the incoming side and the second the outgoing one, which gives them
    // page indexes 0 and 1. Retorno and exibe rely on that order.
    for (int lado = 0; lado < 2; ++lado) {
        const bool saida = lado == 1;
        QWidget* s = Pagina(saida ? "TabSheet2_2" : "TabSheet2_1");
        auto* ls = new QVBoxLayout(s);
        ls->addWidget(Rotulo(s, nullptr, saida ? QStringLiteral("SAÍDAS") : QStringLiteral("ENTRADAS"), true));
        QLabel* conta = Rotulo(s, saida ? "Label55" : "Label54", QString());
        ls->addWidget(conta);
        auto* barra = new QHBoxLayout;
        QPushButton* retorna = Botao(s, saida ? "BitBtn20" : "BitBtn1", QStringLiteral("&Retornar"));
        barra->addWidget(retorna);
        QLineEdit* caixa = Caixa(s, barra, saida ? "Edit2" : "Edit1", QStringLiteral("CHAVE DE ACESSO"));
        QPushButton* importa = Botao(s, saida ? "Button22" : "Button16", QStringLiteral("Importa de CSV"));
        QPushButton* exclui = Botao(s, saida ? "Button23" : "Button24", QStringLiteral("Exclui Registro"));
        barra->addWidget(importa);
        barra->addWidget(exclui);
        ls->addLayout(barra);
        ui::DBGrid* grade = Grade(s, ls, saida ? "DBGrid11" : "DBGrid1", QStringLiteral("chaves de acesso do mês"));
        PageControlTab2->addPage(s, s->objectName());
        if (saida) {
            // Each side's widgets are built in common local variables and stored here under their
            // own members. The numbers do not run in parallel: Button24 deletes on the incoming
            // side and Button23 on the outgoing one.
            Label55 = conta, BitBtn20 = retorna, Edit2 = caixa, Button22 = importa, Button23 = exclui, DBGrid11 = grade;
        } else {
            Label54 = conta, BitBtn1 = retorna, Edit1 = caixa, Button16 = importa, Button24 = exclui, DBGrid1 = grade;
        }
    }
    // With the tabs hidden, the side on view changes only through code, so the grid shown is the
    // one that exibe has just loaded.
    Rotinasgerais::EscondeAbas(PageControlTab2);
    // Despite the handler's name it runs on Enter alone, not on each key typed.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { Edit1KeyPress(); }); });
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { Edit2KeyPress(); }); });
    Liga(Button16, this, &PaginaChavesSefaz::Button16Click);
    Liga(Button22, this, &PaginaChavesSefaz::Button22Click);
    Liga(Button24, this, &PaginaChavesSefaz::Button24Click);
    Liga(Button23, this, &PaginaChavesSefaz::Button23Click);
    Liga(BitBtn1, this, &PaginaChavesSefaz::BitBtn1Click);
    Liga(BitBtn20, this, &PaginaChavesSefaz::BitBtn20Click);
}

// Gives the return button of the side on view; an index other than 1 gives the incoming side's.
QPushButton* PaginaChavesSefaz::Retorno() const { return PageControlTab2->ActivePageIndex() == 1 ? BitBtn20 : BitBtn1; }

// In these forwarding methods false stands for the incoming side and true for the outgoing one.
bool PaginaChavesSefaz::ExisteChaveEntrada(const QString& chave, bool mostra) { return existe(false, chave, mostra); }
bool PaginaChavesSefaz::ExisteChaveSaida(const QString& chave, bool mostra) { return existe(true, chave, mostra); }
void PaginaChavesSefaz::IncluiChaveEntrada() { inclui(false); }
void PaginaChavesSefaz::IncluiChaveSaida() { inclui(true); }
void PaginaChavesSefaz::ExibeChavesEntrada() { exibe(false); }
void PaginaChavesSefaz::ExibeChavesSaida() { exibe(true); }
void PaginaChavesSefaz::Edit1KeyPress() { digitada(false); }
void PaginaChavesSefaz::Edit2KeyPress() { digitada(true); }
void PaginaChavesSefaz::Button16Click() { importa(false); }
void PaginaChavesSefaz::Button22Click() { importa(true); }
void PaginaChavesSefaz::Button24Click() { exclui(false); }
void PaginaChavesSefaz::Button23Click() { exclui(true); }
void PaginaChavesSefaz::BitBtn1Click() { retorna(false); }
void PaginaChavesSefaz::BitBtn20Click() { retorna(true); }

// Looks the key up in the table of the given side and, if asked, tells under which CNPJ, year and
// month it is filed. The lookup query is closed on each way out, so callers receive only the
// answer.
bool PaginaChavesSefaz::existe(bool saida, const QString& chave, bool mostra) {
    ui::DataSource* ds = saida ? dmarquivos->ChaveJaIncluidaSaida(chave) : dmarquivos->ChaveJaIncluida(chave);
    fb::Query* q = ds->DataSet();
    bool achou = false;
    try {
        q->First();
        // After First, being at the end already means that no row has this key.
        achou = !q->Eof();
        // The message reads fields of the found row, so it has to be shown before the query is
        // closed.
        if (achou && mostra)
            ui::ShowMessage(QStringLiteral("chave ") + chave +
                            (saida ? QStringLiteral(" já incluída nas SAÍDAS de:\n") : QStringLiteral(" já incluída em:\n")) +
                            QStringLiteral("CNPJ: ") + Campo(*q, "CNPJ") + QStringLiteral("\nANO: ") + Campo(*q, "ANO") +
                            QStringLiteral("\nMES: ") + Campo(*q, "MES") + QStringLiteral("\n"));
    } catch (...) {
        // Closes the query when reading or showing fails as well, then lets the same exception go
        // on to the caller.
        dmarquivos->FechaQueryGenerico(q);
        throw;
    }
    dmarquivos->FechaQueryGenerico(q);
    return achou;
}

void PaginaChavesSefaz::exibe(bool saida) {
    ui::DBGrid* grade = saida ? DBGrid11 : DBGrid1;
    // The old query is given back before the new one is opened for the same grid.
    dmarquivos->LiberaGrade(grade);
    const QString mes = Rotinasgerais::Str(w_.MesSelecionado());
    grade->setDataSource(saida ? dmarquivos->AbreCsChaveXmlSaidas(mes)
                               : dmarquivos->AbreCsChaveXmlNao(mes, ServicoAtual.Exerc.StringAno()));
    Label80->setText(text::TextoParaJanela(w_.TextoMesAno()));
    (saida ? Label55 : Label54)
        ->setText(QStringLiteral("quantidade de registros: ") + QString::number(TFrMiraduto::QuantidadeRegistros(*grade->DataSet())));
    // Page 1 of the window holds these key lists; the inner control then selects the side.
    w_.PageControl1->setActivePageIndex(1);
    PageControlTab2->setActivePageIndex(saida ? 1 : 0);
}

void PaginaChavesSefaz::digitada(bool saida) {
    QLineEdit* caixa = saida ? Edit2 : Edit1;
    // Tests the raw text only. A box with letters but no digit passes here, leaves ChaveAtual
    // empty and skips the two checks below, so it is inclui that asks for a key.
    if (caixa->text().isEmpty()) throw Rotinasgerais::Erro(QStringLiteral("sem conteúdo"));
    // Dropping everything but digits lets a key be pasted with blanks or dots between its groups.
    // The result goes into a member because inclui takes the key from there.
    ChaveAtual = Rotinasgerais::SoDigitos(caixa->text());
    // An access key is 44 digits, as the register's keys are; a shorter or
    // longer run is refused and stays in the box to be mended.
    if (!ChaveAtual.isEmpty() && ChaveAtual.size() != 44) {
        ui::ShowMessage(QStringLiteral("a chave de acesso tem 44 dígitos; foram digitados ") + QString::number(ChaveAtual.size()));
        return;
    }
    // existe first shows where the key is filed, and the exception then stops the inclusion. The
    // box keeps its text.
    if (!ChaveAtual.isEmpty() && existe(saida, ChaveAtual, true))
        throw Rotinasgerais::Erro(QStringLiteral("esta chave de acesso já foi incluída"));
    inclui(saida);
    // Reached also when the user declines the question in inclui, so the box is emptied in that
    // case too; only an exception or a wrong length leaves the text in place.
    caixa->clear();
}

void PaginaChavesSefaz::inclui(bool saida) {
    // Needed because IncluiChaveEntrada and IncluiChaveSaida can be called without a key having
    // been typed.
    if (ChaveAtual.isEmpty()) {
        ui::ShowMessage(QStringLiteral("digite a chave de acesso"));
        return;
    }
    // The key is filed under the year and month selected in the window, whatever period its own
    // digits carry. It goes through TrataStringFirebird to become a text literal, and the CNPJ
    // goes through InteiroSql because it stands in the command as a bare number.
    const QStringList linhas = {
        QStringLiteral("INSERT INTO ") + (saida ? NomeTabChavesXml2 : NomeTabChavesXml1),
        QStringLiteral("("),
        QStringLiteral("CHAVE,"),
        QStringLiteral("CNPJ,"),
        QStringLiteral("ANO,"),
        QStringLiteral("MES,"),
        QStringLiteral("CONTROLE"),
        QStringLiteral(") VALUES ("),
        Rotinasgerais::TrataStringFirebird(ChaveAtual) + QStringLiteral(","),
        consulta::InteiroSql(ServicoAtual.Estab.CNPJ) + QStringLiteral(","),
        QString::number(w_.AnoSelecionado()) + QStringLiteral(","),
        QString::number(w_.MesSelecionado()) + QStringLiteral(","),
        QStringLiteral("NULL"),
        QStringLiteral(");"),
    };
    // Asked before anything is sent; on a refusal neither the table nor the list changes.
    if (!Rotinasgerais::Pergunta(QStringLiteral("inclui chave ") + ChaveAtual)) return;
    dmarquivos->EnviaComandoDb(linhas);
    exibe(saida);
}

void PaginaChavesSefaz::exclui(bool saida) {
    // With no row there is no key to ask about.
    fb::Query* q = LinhaAtual(saida ? DBGrid11 : DBGrid1);
    if (!q) return;
    // Copied out of the row now, since exibe replaces the query that q points to.
    const QString chave = Campo(*q, "CHAVE");
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui registro cuja chave é ") + chave)) return;
    // The key alone selects what is deleted; the month and year on view take no part in the
    // condition.
    dmarquivos->EnviaComandoDb(QStringLiteral("DELETE FROM ") + (saida ? NomeTabChavesXml2 : NomeTabChavesXml1) +
                               QStringLiteral(" WHERE CHAVE = ") + Rotinasgerais::TrataStringFirebird(chave));
    exibe(saida);
    ui::ShowMessage(QStringLiteral("registro excluido"));
}

void PaginaChavesSefaz::importa(bool saida) {
    if (!ImportaArquivoCsvSefaz(saida ? CsvSefaz::ChavesSaidas : CsvSefaz::ChavesEntradas, UltimaImportacao)) return;
    // Reloaded before the summary is shown, so the new rows are already in the grid behind the
    // message. An import that raises does not get this far.
    exibe(saida);
    ui::ShowMessage(TextoResumoCsvSefaz(UltimaImportacao));
}

void PaginaChavesSefaz::retorna(bool saida) {
    dmarquivos->LiberaGrade(saida ? DBGrid11 : DBGrid1);
    w_.MostraPaginaInicial();
}

// ============================================== taken keys and month change

PaginaChavesPegas::PaginaChavesPegas(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    auto* l = new QVBoxLayout(pagina);
    PageControlTab3 = new ui::PageControl(pagina);
    PageControlTab3->setObjectName(QStringLiteral("PageControlTab3"));
    l->addWidget(PageControlTab3);

    QWidget* s1 = Pagina("TabSheet3_1");
    auto* l1 = new QVBoxLayout(s1);
    l1->addWidget(Rotulo(s1, nullptr, QStringLiteral("TOTAIS ANO/MES DAS CHAVES PEGAS"), true));
    auto* b1 = new QHBoxLayout;
    BitBtn4 = Botao(s1, "BitBtn4", QStringLiteral("&Retornar"));
    CheckBox5 = new QCheckBox(QStringLiteral("cnpj atual"), s1);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    // Both boxes start checked, so the first list is narrowed to the current CNPJ and year.
    CheckBox5->setChecked(true);
    CheckBox6 = new QCheckBox(QStringLiteral("ano atual"), s1);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox6->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{BitBtn4, CheckBox5, CheckBox6}) b1->addWidget(c);
    b1->addStretch();
    l1->addLayout(b1);
    DBGrid2 = Grade(s1, l1, "DBGrid2", QStringLiteral("duplo clique na linha abaixo para continuar ver os detalhes"));
    PageControlTab3->addPage(s1, s1->objectName());

    QWidget* s2 = Pagina("TabSheet3_2");
    auto* l2 = new QVBoxLayout(s2);
    l2->addWidget(Rotulo(s2, nullptr, QStringLiteral("CHAVES PAGAS NO ANO/MES"), true));
    auto* b2 = new QHBoxLayout;
    BitBtn12 = Botao(s2, "BitBtn12", QStringLiteral("&Retornar"));
    b2->addWidget(BitBtn12);
    Edit3 = Caixa(s2, b2, "Edit3", QStringLiteral("FILTRAR CHAVE"));
    Button4 = Botao(s2, "Button4", QStringLiteral("Altera mes/ano"));
    b2->addWidget(Button4);
    b2->addStretch();
    l2->addLayout(b2);
    DBGrid6 = Grade(s2, l2, "DBGrid6", QStringLiteral("chaves do mês"));
    // Button4Click works on the set of selected rows, so several keys can be moved at once.
    DBGrid6->setMultiSelect(true);
    PageControlTab3->addPage(s2, s2->objectName());

    // Named TabSheet3_4 but added third, so its page index is 2, the value that Button4Click uses.
    QWidget* s4 = Pagina("TabSheet3_4");
    auto* l4 = new QVBoxLayout(s4);
    l4->addWidget(Rotulo(s4, nullptr, QStringLiteral(" NOVOS DADOS "), true));
    StringGrid1 = new QTableWidget(s4);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The cells must stay as Button4Click filled them, because BitBtn26Click takes the keys to
    // update from the first column.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column titles are kept in row 0 of the table itself, so the widget's own headers are
    // hidden.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    auto* r = new QLabel(QStringLiteral("chaves a alterar"), s4);
    r->setBuddy(StringGrid1);
    l4->addWidget(r);
    l4->addWidget(StringGrid1, 1);
    auto* b4 = new QHBoxLayout;
    Edit4 = Caixa(s4, b4, "Edit4", QStringLiteral("MES"));
    Edit9 = Caixa(s4, b4, "Edit9", QStringLiteral("ANO"));
    BitBtn26 = Botao(s4, "BitBtn26", QStringLiteral("&Confirma"));
    BitBtn27 = Botao(s4, "BitBtn27", QStringLiteral("&Desiste"));
    b4->addWidget(BitBtn26);
    b4->addWidget(BitBtn27);
    b4->addStretch();
    l4->addLayout(b4);
    PageControlTab3->addPage(s4, s4->objectName());
    Rotinasgerais::EscondeAbas(PageControlTab3);

    connect(CheckBox5, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ExibeTotaisChavesPegas(); }); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ExibeTotaisChavesPegas(); }); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid2DblClick(); }); });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] { janela::Protege([this] { Edit3KeyPress(); }); });
    Liga(BitBtn4, this, &PaginaChavesPegas::BitBtn4Click);
    Liga(BitBtn12, this, &PaginaChavesPegas::BitBtn12Click);
    Liga(Button4, this, &PaginaChavesPegas::Button4Click);
    Liga(BitBtn26, this, &PaginaChavesPegas::BitBtn26Click);
    Liga(BitBtn27, this, &PaginaChavesPegas::BitBtn27Click);
}

QPushButton* PaginaChavesPegas::Retorno() const {
    switch (PageControlTab3->ActivePageIndex()) {
        case 0: return BitBtn4;
        case 1: return BitBtn12;
        // Covers the page of new data, where going back means giving up the change.
        default: return BitBtn27;
    }
}

void PaginaChavesPegas::ExibeTotaisChavesPegas() {
    // An unchecked box passes an empty string in place of the current CNPJ or year.
    const QString cnpj = CheckBox5->isChecked() ? ServicoAtual.Estab.CNPJ : QString();
    const QString ano = CheckBox6->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    dmarquivos->LiberaGrade(DBGrid2);
    // CheckBox16 of the window decides which side is totalled, here and again when the details are
    // opened.
    DBGrid2->setDataSource(w_.CheckBox16->isChecked() ? dmarquivos->CsChavesPegasSai(cnpj, ano)
                                                      : dmarquivos->CsChavesPegas(cnpj, ano));
    w_.PageControl1->setActivePageIndex(2);
    PageControlTab3->setActivePageIndex(0);
}

void PaginaChavesPegas::BitBtn4Click() {
    dmarquivos->LiberaGrade(DBGrid2);
    w_.MostraPaginaInicial();
}

void PaginaChavesPegas::ExibeChavesPegasMes(const QString& filtro) {
    // The details belong to the current row of the totals grid, whose query stays open while they
    // are shown. This is what lets the filter box and the end of a change reload the same month
    // without it being passed in.
    fb::Query* t = LinhaAtual(DBGrid2);
    if (!t) return;
    const QString cnpj = Campo(*t, "CNPJ"), ano = Campo(*t, "ANO"), mes = Campo(*t, "MES");
    dmarquivos->LiberaGrade(DBGrid6);
    // Records the side at the moment the list is loaded. BitBtn26Click chooses its table by this
    // and not by the check box, so a later click on the box cannot send the update to the other
    // table.
    listaSaidas_ = w_.CheckBox16->isChecked();
    DBGrid6->setDataSource(listaSaidas_ ? dmarquivos->CsRegChavesSefazSai(cnpj, ano, mes, filtro)
                                        : dmarquivos->CsRegChavesSefaz(cnpj, ano, mes, filtro));
    PageControlTab3->setActivePageIndex(1);
}

void PaginaChavesPegas::DBGrid2DblClick() { ExibeChavesPegasMes(QString()); }

void PaginaChavesPegas::Edit3KeyPress() { ExibeChavesPegasMes(Edit3->text()); }

void PaginaChavesPegas::BitBtn12Click() {
    dmarquivos->LiberaGrade(DBGrid6);
    // The totals are queried again rather than merely shown, so they include keys moved while the
    // details were open.
    ExibeTotaisChavesPegas();
}

void PaginaChavesPegas::Button4Click() {
    fb::Query* q = DBGrid6->DataSet();
    // The selection is read only from an open query; otherwise the empty list leads to the same
    // message as having nothing selected.
    const QList<fb::Query::Bookmark> linhas = q && q->Active() ? DBGrid6->SelectedRows() : QList<fb::Query::Bookmark>();
    if (linhas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linha abaixo"));
        return;
    }
    StringGrid1->clear();
    StringGrid1->setColumnCount(4);
    // One row more than the selection, for the titles: three keys give four rows. The sizes are
    // set on each use because clear removes the contents but keeps the former dimensions.
    StringGrid1->setRowCount(1 + int(linhas.size()));
    const char* const colunas[] = {"CHAVE", "CNPJ", "ANO", "MES"};
    for (int c = 0; c < 4; ++c) StringGrid1->setItem(0, c, new QTableWidgetItem(QLatin1String(colunas[c])));  // janela: nomes fixos
    int r = 1;
    // The fields are fetched by bookmark, since the selected rows need not include the one the
    // grid stands on.
    for (fb::Query::Bookmark b : linhas) {
        for (int c = 0; c < 4; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem(text::TextoParaJanela(q->FieldOfBookmark(b, QLatin1String(colunas[c])).AsString().trimmed())));
        ++r;
    }
    // Both boxes are emptied so that values typed for an earlier change are not taken for this
    // one.
    Edit4->clear();
    Edit9->clear();
    PageControlTab3->setActivePageIndex(2);
}

void PaginaChavesPegas::BitBtn26Click() {
    if (Edit4->text().isEmpty() || Edit9->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("informe o mes /  ano "));
        return;
    }
    // Both boxes are converted before either range is tested, so text such as "x" raises from
    // Inteiro, while a number out of range gets a message and leaves the form open.
    const int mes = Inteiro(Edit4, QStringLiteral("MES"));
    const int ano = Inteiro(Edit9, QStringLiteral("ANO"));
    if (mes > 12 || mes <= 0) {
        ui::ShowMessage(QStringLiteral("informe um MES válido"));
        return;
    }
    // The tax authority's keys run from 2008; a key may be filed under the
    // year to come, never later.
    if (ano < 2008 || ano > QDate::currentDate().year() + 1) {
        ui::ShowMessage(QStringLiteral("informe um ANO válido"));
        return;
    }
    // The table the list shows; every key moves, or none.
    const QString tabela = listaSaidas_ ? NomeTabChavesXml2 : NomeTabChavesXml1;
    // The updates run as one unit of work: a failure on one key raises and the keys before it do
    // not stay moved.
    dmarquivos->Unidade([&] {
        // The command text is built once, and the month, year and key go in as parameters on each
        // execution, so the key needs no quoting.
        fb::BoundCommand altera(*dmarquivos->db(), *dmarquivos->tr(),
                                QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET MES = ?, ANO = ? WHERE CHAVE = ?"));
        // Starts at 1 because row 0 holds the titles.
        for (int r = 1; r < StringGrid1->rowCount(); ++r)
            altera.Execute({fb::Value::Storage(int64_t(mes)), fb::Value::Storage(int64_t(ano)),
                            fb::Value::Storage(StringGrid1->item(r, 0)->text())});
    });
    // Reloads the month still selected in the totals grid, so keys moved to another month drop out
    // of the list. The filter is not applied again.
    ExibeChavesPegasMes(QString());
}

// Goes back to the list without writing anything; its query is still open, so no reload is needed.
void PaginaChavesPegas::BitBtn27Click() { PageControlTab3->setActivePageIndex(1); }

// ============================================================ typed totals

PaginaTotaisSefaz::PaginaTotaisSefaz(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Rotulo(pagina, nullptr, QStringLiteral("TOTAIS XML's DA EMPRESA NO ANO/MES"), true));
    auto* b = new QHBoxLayout;
    BitBtn16 = Botao(pagina, "BitBtn16", QStringLiteral("&Retornar"));
    CheckBox7 = new QCheckBox(QStringLiteral("CNPJ atual"), pagina);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setChecked(true);
    CheckBox8 = new QCheckBox(QStringLiteral("Ano Atual"), pagina);
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    CheckBox8->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{BitBtn16, CheckBox7, CheckBox8}) b->addWidget(c);
    b->addStretch();
    l->addLayout(b);
    DBGrid10 = Grade(pagina, l, "DBGrid10",
                     QStringLiteral("dê um duplo clique na linha da grade abaixo para editar a quantidade"));
    GroupBox5 = new QGroupBox(QStringLiteral(" Dados do Exercicio "), pagina);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* lg = new QHBoxLayout(GroupBox5);
    Edit10 = Caixa(GroupBox5, lg, "Edit10", QStringLiteral("QUANTIDADE"));
    BitBtn18 = Botao(GroupBox5, "BitBtn18", QStringLiteral("&Salva"));
    BitBtn19 = Botao(GroupBox5, "BitBtn19", QStringLiteral("&Desiste"));
    lg->addWidget(BitBtn18);
    lg->addWidget(BitBtn19);
    // Stays hidden until a row is double-clicked, so a quantity is typed only after a total was
    // chosen.
    GroupBox5->hide();
    l->addWidget(GroupBox5);
    // Enter in the box saves.
    connect(Edit10, &QLineEdit::returnPressed, BitBtn18, &QPushButton::click);
    connect(CheckBox7, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ExibeTotaisChavesSefaz(); }); });
    connect(CheckBox8, &QCheckBox::clicked, this, [this] { janela::Protege([this] { ExibeTotaisChavesSefaz(); }); });
    connect(DBGrid10, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid10DblClick(); }); });
    Liga(BitBtn16, this, &PaginaTotaisSefaz::BitBtn16Click);
    Liga(BitBtn18, this, &PaginaTotaisSefaz::BitBtn18Click);
    Liga(BitBtn19, this, &PaginaTotaisSefaz::BitBtn19Click);
}

void PaginaTotaisSefaz::ExibeTotaisChavesSefaz() {
    // As in the totals of taken keys, an unchecked box passes an empty string instead of the
    // current value.
    const QString cnpj = CheckBox7->isChecked() ? ServicoAtual.Estab.CNPJ : QString();
    const QString ano = CheckBox8->isChecked() ? ServicoAtual.Exerc.StringAno() : QString();
    dmarquivos->LiberaGrade(DBGrid10);
    DBGrid10->setDataSource(dmarquivos->CsTotaisChavesSefaz(cnpj, ano));
    w_.PageControl1->setActivePageIndex(7);
}

void PaginaTotaisSefaz::BitBtn16Click() {
    dmarquivos->LiberaGrade(DBGrid10);
    w_.MostraPaginaInicial();
}

void PaginaTotaisSefaz::DBGrid10DblClick() {
    fb::Query* q = LinhaAtual(DBGrid10);
    if (!q) return;
    // Starts from the stored quantity, which the user then corrects.
    Edit10->setText(Campo(*q, "QUANTIDADE"));
    GroupBox5->show();
    Edit10->setFocus();
}

void PaginaTotaisSefaz::BitBtn18Click() {
    fb::Query* q = LinhaAtual(DBGrid10);
    if (!q) return;
    // An invalid quantity raises here, before any command is built, and the group box stays open
    // with the text as typed.
    const int quantidade = Inteiro(Edit10, QStringLiteral("QUANTIDADE"));
    // CNPJ, month and year together pick the total to change. They are put into the command as
    // bare numbers, hence InteiroSql, and are read before the reload below replaces the query.
    const QString cnpj = consulta::InteiroSql(Campo(*q, "CNPJ"));
    const QString mes = consulta::InteiroSql(Campo(*q, "MES"));
    const QString ano = consulta::InteiroSql(Campo(*q, "ANO"));
    dmarquivos->EnviaComandoDb(QStringLiteral("UPDATE ") + NomeTabTotChavesSefaz + QStringLiteral(" SET \nQUANTIDADE = ") +
                               QString::number(quantidade) + QStringLiteral("\nWHERE MES = ") + mes +
                               QStringLiteral(" AND ANO = ") + ano + QStringLiteral(" AND CNPJ = ") + cnpj);
    ExibeTotaisChavesSefaz();
    // Hidden last, so if the command or the reload raises, the typed quantity is still on the
    // screen.
    GroupBox5->hide();
}

// Drops the typed text without saving; the next double click overwrites the box.
void PaginaTotaisSefaz::BitBtn19Click() { GroupBox5->hide(); }

// ============================================================ spreadsheets

PaginaPlanilhasSefaz::PaginaPlanilhasSefaz(TFrMiraduto& janela, QWidget* pagina) : QObject(&janela), w_(janela) {
    auto* l = new QVBoxLayout(pagina);
    auto* cab = new QHBoxLayout;
    cab->addWidget(Rotulo(pagina, nullptr, QStringLiteral("PLANILHAS ORIUNDAS DO SITE DA SEFAZ"), true));
    // Shows this fixed text until mostra puts in the selected month and year.
    LabelMesAno = Rotulo(pagina, "LabelMesAno", QStringLiteral("mes/ano"));
    cab->addWidget(LabelMesAno);
    cab->addStretch();
    l->addLayout(cab);
    auto* abas = new QHBoxLayout;
    BotaoEntradas = Botao(pagina, "BotaoEntradas", QStringLiteral("     ENTRADAS     "));
    BotaoSaidas = Botao(pagina, "BotaoSaidas", QStringLiteral("    SAÍDAS      "));
    abas->addWidget(BotaoEntradas);
    abas->addWidget(BotaoSaidas);
    abas->addStretch();
    l->addLayout(abas);
    PageControlTab11 = new ui::PageControl(pagina);
    PageControlTab11->setObjectName(QStringLiteral("PageControlTab11"));
    l->addWidget(PageControlTab11, 1);
    // Same order as in the key lists: index 0 is the incoming side and 1 the outgoing one, as
    // Retorno, the two side buttons and mostra expect.
    for (int lado = 0; lado < 2; ++lado) {
        const bool saida = lado == 1;
        QWidget* s = Pagina(saida ? "TabSheet11_2" : "TabSheet11_1");
        auto* ls = new QVBoxLayout(s);
        ls->addWidget(Rotulo(s, nullptr, saida ? QStringLiteral("PLANILHA SEFAZ SAÍDAS") : QStringLiteral("PLANILHA SEFAZ ENTRADAS"), true));
        QLabel* conta = Rotulo(s, saida ? "LabelQtdSaidas" : "LabelQtdEntradas", QStringLiteral("ANO/MES"));
        ls->addWidget(conta);
        auto* barra = new QHBoxLayout;
        QPushButton* retorna = Botao(s, saida ? "BitBtn30" : "BitBtn29", QStringLiteral("&Retornar"));
        QPushButton* importa = Botao(s, saida ? "Button27" : "Button28", QStringLiteral("Importa de CSV"));
        barra->addWidget(retorna);
        barra->addWidget(importa);
        barra->addStretch();
        ls->addLayout(barra);
        ui::DBGrid* grade = Grade(s, ls, saida ? "GradeSaidas" : "GradeEntradas", QStringLiteral("notas da planilha no mês"));
        PageControlTab11->addPage(s, s->objectName());
        if (saida) {
            LabelQtdSaidas = conta, BitBtn30 = retorna, Button27 = importa, GradeSaidas = grade;
        } else {
            LabelQtdEntradas = conta, BitBtn29 = retorna, Button28 = importa, GradeEntradas = grade;
        }
    }
    Rotinasgerais::EscondeAbas(PageControlTab11);
    // Takes the place of the hidden tabs. It only turns the page and opens no query, so a side
    // shows whatever was last loaded into its grid, which may be nothing.
    connect(BotaoEntradas, &QPushButton::clicked, this, [this] { PageControlTab11->setActivePageIndex(0); });
    connect(BotaoSaidas, &QPushButton::clicked, this, [this] { PageControlTab11->setActivePageIndex(1); });
    Liga(Button28, this, &PaginaPlanilhasSefaz::Button28Click);
    Liga(Button27, this, &PaginaPlanilhasSefaz::Button27Click);
    Liga(BitBtn29, this, &PaginaPlanilhasSefaz::BitBtn29Click);
    Liga(BitBtn30, this, &PaginaPlanilhasSefaz::BitBtn30Click);
}

QPushButton* PaginaPlanilhasSefaz::Retorno() const { return PageControlTab11->ActivePageIndex() == 1 ? BitBtn30 : BitBtn29; }

void PaginaPlanilhasSefaz::MostraPlanilhaEntradas(const QString& ordem) { mostra(false, ordem); }
void PaginaPlanilhasSefaz::MostraPlanilhaSaidas(const QString& ordem) { mostra(true, ordem); }
void PaginaPlanilhasSefaz::Button28Click() { importa(false); }
void PaginaPlanilhasSefaz::Button27Click() { importa(true); }

void PaginaPlanilhasSefaz::BitBtn29Click() {
    // Only this side's grid is released here; BitBtn30Click does the same for the outgoing one.
    dmarquivos->LiberaGrade(GradeEntradas);
    w_.MostraPaginaInicial();
}

void PaginaPlanilhasSefaz::BitBtn30Click() {
    dmarquivos->LiberaGrade(GradeSaidas);
    w_.MostraPaginaInicial();
}

// Tells whether the key is among the incoming spreadsheet rows. The answer is kept in a variable
// because the query has to be closed before returning.
bool PaginaPlanilhasSefaz::ExisteChavePlanilhaEntrada(const QString& chave) {
    fb::Query* q = dmarquivos->ChaveJaIncluidaEntradaPlanSefaz(chave)->DataSet();
    q->First();
    const bool achou = !q->Eof();
    dmarquivos->FechaQueryGenerico(q);
    return achou;
}

bool PaginaPlanilhasSefaz::ExisteChavePlanilhaSaida(const QString& chave) {
    fb::Query* q = dmarquivos->ChaveJaIncluidaSaidaPlanSefaz(chave)->DataSet();
    q->First();
    const bool achou = !q->Eof();
    dmarquivos->FechaQueryGenerico(q);
    return achou;
}

void PaginaPlanilhasSefaz::mostra(bool saida, const QString& ordem) {
    const QString ano = ServicoAtual.Exerc.StringAno();
    const int mes = w_.MesSelecionado();
    // A month of 0 means that none is selected. The return comes before LiberaGrade, so the grid
    // keeps its former contents.
    if (mes == 0) {
        ui::ShowMessage(QStringLiteral("selecione o mes na janela principal desta rotina"));
        return;
    }
    ui::DBGrid* grade = saida ? GradeSaidas : GradeEntradas;
    dmarquivos->LiberaGrade(grade);
    const QString m = QString::number(mes);
    grade->setDataSource(saida ? dmarquivos->CsPlanilhaSefazSaidas(ano, m, ordem)
                               : dmarquivos->CsPlanilhaSefazEntradas(ano, m, ordem));
    (saida ? LabelQtdSaidas : LabelQtdEntradas)
        ->setText(QStringLiteral("quantidade de registros: ") + QString::number(TFrMiraduto::QuantidadeRegistros(*grade->DataSet())));
    // Has to follow setDataSource, because the columns to be limited are those of the new query.
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 200);
    LabelMesAno->setText(text::TextoParaJanela(w_.TextoMesAno()));
    // Page 10 of the window holds the spreadsheets; the inner control then selects the side.
    w_.PageControl1->setActivePageIndex(10);
    PageControlTab11->setActivePageIndex(saida ? 1 : 0);
}

void PaginaPlanilhasSefaz::importa(bool saida) {
    if (!ImportaArquivoCsvSefaz(saida ? CsvSefaz::PlanilhaSaidas : CsvSefaz::PlanilhaEntradas, UltimaImportacao)) return;
    // The empty order asks for no particular column. With no month selected mostra only gives its
    // message, yet the summary below still appears, because the rows have been imported anyway.
    mostra(saida, QString());
    ui::ShowMessage(TextoResumoCsvSefaz(UltimaImportacao));
}

}  // namespace miraduto
