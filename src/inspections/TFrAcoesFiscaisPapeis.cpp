// The papers of a fiscal action's cases: process and media covers, the
// CD/DVD label, the term joining the media, the intimation letter, the
// taxpayer's copies of the cover, the plain-text header of a case and the
// annex dividers, and the entry into the AR letter page.
//
// A case document that cannot be loaded is never printed: the first page
// names the codes skipped once after its loop, the notices page names the
// code.

#include "text/EscritorArquivo.h"
#include "inspections/TFrAcoesFiscais.h"
#include "common/PerguntaSeAbre.h"

#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfAnexos.h"
#include "records/TInfEstab.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "registers/TFrCadastrosApl.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using janela::Protege;

namespace {

// Shown by VerificaAcaoFiscalTemProcedimento when the current fiscal action has no items.
const QString kSemProcedimento = QStringLiteral("ação fiscal não tem nenhum procedimento cadastrado (AI, NF ou TE)");

// Reads one column of the grid's current row as text. A grid without a dataset, a closed or empty
// query, and a cursor past the last row give an empty string, so callers treat empty as "no row"
// and need no checks of their own.
QString Coluna(ui::DBGrid* grade, const char* coluna) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
}

// Adds a captioned row to the form layout and returns the empty value label. The object name is
// set so that the label can be found by name; the text comes later, when a page is opened for a
// row.
QLabel* Rotulado(QWidget* pai, QFormLayout* f, const QString& rotulo, const QString& nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    f->addRow(rotulo, l);
    return l;
}

// Builds a framed set of exclusive radio buttons. The box is returned and the button group comes
// back through grupo; the group is a child of the box and is destroyed with it. Each button's id
// is its position in itens, and AnexoAntecEscolhido and DivisoriaEscolhida turn that id into a
// code, so reordering the items changes what is printed.
QGroupBox* GrupoRadio(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int escolhido,
                      QButtonGroup*& grupo) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    new QVBoxLayout(g);
    grupo = new QButtonGroup(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), g);
        grupo->addButton(r, i);
        g->layout()->addWidget(r);
        // An escolhido outside the list, such as -1, leaves the group with nothing checked.
        if (i == escolhido) r->setChecked(true);
    }
    return g;
}

}  // namespace

// Wires the buttons that other construction code has already put on the first page and the notices
// page, then builds the divider and AR letter pages. BotoesDocumentos, BotoesAiNfOutros and
// PageControlTab5 must therefore be filled before this runs, and it must run before ConstroiTextos
// wires the memo and the buttons created here.
void TFrAcoesFiscais::ConstroiPapeis() {
    // The first page's six buttons.
    const QList<std::pair<const char*, void (TFrAcoesFiscais::*)()>> documentos = {
        {"Capa de Processo", &TFrAcoesFiscais::Button70Click},
        {"Capa de Mídia", &TFrAcoesFiscais::Button71Click},
        {"Termo de Juntada de Mídia", &TFrAcoesFiscais::Button72Click},
        {"Ciencia por Intimação PAF", &TFrAcoesFiscais::Button73Click},
        {"Etiqueta de CD/DVD", &TFrAcoesFiscais::Button74Click},
        {"Exporta Texto Cabeçalho Processo", &TFrAcoesFiscais::Button75Click},
    };
    // Buttons and documents are paired by position, so the order of the list above decides which
    // button gets which caption and handler. The double bound stops at the shorter of the two:
    // with four buttons, the last two documents get none.
    for (int i = 0; i < documentos.size() && i < BotoesDocumentos.size(); ++i) {
        QPushButton* b = BotoesDocumentos.at(i);
        b->setText(text::TextoParaJanela(QString::fromUtf8(documentos.at(i).first)));
        b->setEnabled(true);
        b->setToolTip(QString());
        // The member pointer is copied into the lambda because the list it comes from is gone once
        // this method returns. The handler runs inside Protege, as do the other handlers connected
        // from these tables.
        connect(b, &QPushButton::clicked, this, [this, m = documentos.at(i).second] { Protege([this, m] { (this->*m)(); }); });
    }
    // The notices page's buttons, found by their captions.
    const QList<std::tuple<const char*, const char*, void (TFrAcoesFiscais::*)()>> avisos = {
        {"Exporta Cabeçalho Processo", "Button76", &TFrAcoesFiscais::Button76Click},
        {"Capa de Processo", "Button77", &TFrAcoesFiscais::Button77Click},
        {"Capa de Mídia", "Button78", &TFrAcoesFiscais::Button78Click},
        {"Oficio Intima por AR", "Button79", &TFrAcoesFiscais::Button79Click},
        {"Termo Juntada Midia", "Button80", &TFrAcoesFiscais::Button80Click},
        {"Divisórias de Anexos", "Button85", &TFrAcoesFiscais::Button85Click},
        {"Capa Via Contribuinte", "Button86", &TFrAcoesFiscais::Button86Click},
        {"Capa/Midia/Juntada de Processo", "Button68", &TFrAcoesFiscais::Button68Click},
    };
    for (QPushButton* b : BotoesAiNfOutros) {
        for (const auto& [legenda, nome, m] : avisos) {
            // The match is on the exact caption, accents and spacing included. Changing a caption
            // where the notices page is built without changing it here leaves that button without
            // name or handler. The captions in the table differ from one another, so a button is
            // connected at most once.
            if (b->text() != QString::fromUtf8(legenda)) continue;
            b->setObjectName(QLatin1String(nome));
            b->setEnabled(true);
            b->setToolTip(QString());
            // The capture is written m = m because a structured binding cannot be captured by its
            // plain name in C++17; it also copies the pointer out of the local table.
            connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
        }
    }

    // The annex-dividers page.
    TabSheet5_11 = new QWidget;
    TabSheet5_11->setObjectName(QStringLiteral("TabSheet5_11"));
    PageControlTab5->addPage(TabSheet5_11, QStringLiteral("TabSheet5_11"));
    auto* l = new QVBoxLayout(TabSheet5_11);
    l->addWidget(new QLabel(QStringLiteral("DIVISÓRIA DE ANEXOS"), TabSheet5_11));
    auto* paf = new QGroupBox(QStringLiteral(" DADOS DO PAF "), TabSheet5_11);
    auto* fp = new QFormLayout(paf);
    Label283 = Rotulado(paf, fp, QStringLiteral("CÓDIGO:"), QStringLiteral("Label283"));
    Label284 = Rotulado(paf, fp, QStringLiteral("DATA:"), QStringLiteral("Label284"));
    Label285 = Rotulado(paf, fp, QStringLiteral("TIPO:"), QStringLiteral("Label285"));
    Label289 = Rotulado(paf, fp, QStringLiteral("NÚMERO:"), QStringLiteral("Label289"));
    auto* os = new QGroupBox(QStringLiteral(" Ordem de Serviço"), TabSheet5_11);
    auto* fo = new QFormLayout(os);
    Label296 = Rotulado(os, fo, QStringLiteral("NÚMERO:"), QStringLiteral("Label296"));
    Label297 = Rotulado(os, fo, QStringLiteral("DATA:"), QStringLiteral("Label297"));
    Label298 = Rotulado(os, fo, QStringLiteral("INÍCIO:"), QStringLiteral("Label298"));
    Label299 = Rotulado(os, fo, QStringLiteral("FIM:"), QStringLiteral("Label299"));
    auto* contrib = new QGroupBox(QStringLiteral(" CONTRIBUINTE "), TabSheet5_11);
    auto* fc = new QFormLayout(contrib);
    Label290 = Rotulado(contrib, fc, QStringLiteral("NOME:"), QStringLiteral("Label290"));
    Label291 = Rotulado(contrib, fc, QStringLiteral("CNPJ:"), QStringLiteral("Label291"));
    auto* dados = new QHBoxLayout;
    for (QGroupBox* g : {paf, os, contrib}) dados->addWidget(g);
    l->addLayout(dados);
    Label300 = new QLabel(TabSheet5_11);
    Label300->setObjectName(QStringLiteral("Label300"));
    l->addWidget(Label300);
    // The ids 0, 1 and 2 become the type codes 1, 2 and 3 when a divider is filled in, and the
    // button's text goes into its title. TOTAL starts checked.
    RadioGroup1 = GrupoRadio(TabSheet5_11, "RadioGroup1", QStringLiteral(" TIPO "),
                             {QStringLiteral("TOTAL"), QStringLiteral("PARCIAL"), QStringLiteral("AMBAS")}, 0,
                             EscolhaTipo);
    // The year group starts empty; Button85Click fills it with the years of the taxpayer on the
    // current row.
    RadioGroup2 = GrupoRadio(TabSheet5_11, "RadioGroup2", QStringLiteral(" ANO "), {}, -1, EscolhaAno);
    // Paisagem (id 1) starts checked, so the orientation passed on is 2 unless the user changes
    // it.
    RadioGroup4 = GrupoRadio(TabSheet5_11, "RadioGroup4", QString(),
                             {QStringLiteral("Retrato"), QStringLiteral("Paisagem")}, 1, EscolhaOrientacao);
    auto* escolhas = new QHBoxLayout;
    for (QGroupBox* g : {RadioGroup1, RadioGroup2, RadioGroup4}) escolhas->addWidget(g, 0, Qt::AlignTop);
    escolhas->addStretch(1);
    l->addLayout(escolhas);
    CheckBox3 = new QCheckBox(QStringLiteral("Inclui Demonstração de MVA  Utilizadas"), TabSheet5_11);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    l->addWidget(CheckBox3);
    auto* botoes = new QHBoxLayout;
    // Creates a button of the bottom row and adds it to botoes. It captures by reference, which
    // holds because it is called just within this method.
    const auto botao = [&](const char* nome, const QString& legenda) {
        auto* b = new QPushButton(legenda, TabSheet5_11);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    Button88 = botao("Button88", QStringLiteral("Imprime"));
    Button98 = botao("Button98", QStringLiteral("Imprime 2"));
    Button87 = botao("Button87", QStringLiteral("Imprime Divisória Oriunda da Tabela"));
    BitBtn48 = botao("BitBtn48", QStringLiteral("&Retorna"));
    botoes->addStretch(1);
    l->addLayout(botoes);
    l->addStretch(1);
    for (const auto& [b, m] : QList<std::pair<QPushButton*, void (TFrAcoesFiscais::*)()>>{
             {Button88, &TFrAcoesFiscais::Button88Click}, {Button98, &TFrAcoesFiscais::Button98Click},
             {Button87, &TFrAcoesFiscais::Button87Click}, {BitBtn48, &TFrAcoesFiscais::BitBtn48Click}})
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });

    // The AR letter page; its wordings, text and print are wired by
    // ConstroiTextos.
    TabSheet5_13 = new QWidget;
    TabSheet5_13->setObjectName(QStringLiteral("TabSheet5_13"));
    PageControlTab5->addPage(TabSheet5_13, QStringLiteral("TabSheet5_13"));
    auto* la = new QVBoxLayout(TabSheet5_13);
    la->addWidget(new QLabel(QStringLiteral("OFÍCIO PARA INSPETORIA INTIMAR CONTRIBUINTE POR A.R."), TabSheet5_13));
    auto* fa = new QFormLayout;
    // The order of these captions is a contract with Button79Click, which fills the labels by
    // position from a list of values in the same order. A caption added here needs its value added
    // at the same place there.
    const QStringList rotulos = {"CÓDIGO:", "DATA:", "TIPO:", "NÚMERO:", "CONTRIBUINTE:", "CNPJ:",
                                 "O.S.:", "DATA O.S.:", "PERÍODO:", "MUNICÍPIO:", "INSCRIÇÃO:"};
    // Eleven captions give the names Label311 to Label321.
    for (int i = 0; i < rotulos.size(); ++i)
        LabelsOficioAr << Rotulado(TabSheet5_13, fa, rotulos.at(i), QStringLiteral("Label") + QString::number(311 + i));
    la->addLayout(fa);
    Memo12 = new QPlainTextEdit(TabSheet5_13);
    Memo12->setObjectName(QStringLiteral("Memo12"));
    la->addWidget(Memo12, 1);
    auto* ba = new QHBoxLayout;
    BotaoGeraTextoAr = new QPushButton(QStringLiteral("GERAR TEXTO"), TabSheet5_13);
    BotaoImprimeAr = new QPushButton(QStringLiteral("&Imprimir"), TabSheet5_13);
    for (QPushButton* b : {BotaoGeraTextoAr, BotaoImprimeAr}) ba->addWidget(b);
    auto* retornaAr = new QPushButton(QStringLiteral("&Retorna"), TabSheet5_13);
    ba->addWidget(retornaAr);
    ba->addStretch(1);
    la->addLayout(ba);
    // Going back just changes the page; the labels and the memo keep their contents until
    // Button79Click fills the page again.
    connect(retornaAr, &QPushButton::clicked, this, [this] { PageControlTab5->setActivePage(TabSheet5_1); });
}

// ================================================================ the check

bool TFrAcoesFiscais::VerificaAcaoFiscalTemProcedimento(int codAcao) {
    // Asks the data module whether the action has items, and tells the user when it has none, so a
    // caller can simply return on false.
    if (Modulo().AcaoFiscalTemItens(QString::number(codAcao))) return true;
    ui::dialogs().Message(kSemProcedimento);
    return false;
}

// ====================================================== the picked documents

void TFrAcoesFiscais::ProcessaEscolhidos(const std::function<void(const TInfCadAiNfTe&)>& faz) {
    // Runs faz once for each case picked in the query window, in the order of the picked codes.
    // The selection comes back as one comma-separated text; an empty one ends the method without a
    // message.
    const QString escolhidos = FrConsultaAplJanela().SelecionaCodigosAiNf();
    if (escolhidos.isEmpty()) return;
    // ListaCodigos is a member and is walked by the loop below while faz runs, so faz must not
    // change it.
    Rotinasgerais::SeparaTexto(ListaCodigos, escolhidos, QLatin1Char(','));
    QStringList ausentes;
    for (const QString& codigo : std::as_const(ListaCodigos)) {
        // Codes are trimmed because the text may carry spaces around its commas: "12, 15" has to
        // look up "15", not " 15". A code that fails to load does not stop the others; it is
        // collected and reported at the end.
        const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(codigo.trimmed());
        if (aiNfTe.Ok())
            faz(aiNfTe);
        else
            ausentes << codigo.trimmed();
    }
    if (!ausentes.isEmpty())
        ui::dialogs().Message(QStringLiteral("sem documento cadastrado, não produzidos: ") + ausentes.join(QStringLiteral(", ")));
}

void TFrAcoesFiscais::Button70Click() { ProcessaEscolhidos([](const TInfCadAiNfTe& a) { ImprimeAiNfTe(a); }); }
void TFrAcoesFiscais::Button71Click() { ProcessaEscolhidos([](const TInfCadAiNfTe& a) { ImprimeCapaMidia(a); }); }
void TFrAcoesFiscais::Button72Click() {
    ProcessaEscolhidos([](const TInfCadAiNfTe& a) { ImprimeTermoJuntadaMidia(a); });
}
void TFrAcoesFiscais::Button73Click() { ProcessaEscolhidos([](const TInfCadAiNfTe& a) { ImprimeCartaIntimacao(a); }); }
void TFrAcoesFiscais::Button74Click() { ProcessaEscolhidos([](const TInfCadAiNfTe& a) { ImprimeCapaMidia2(a); }); }
void TFrAcoesFiscais::Button75Click() {
    // This one captures this because the export uses the form's own state, such as ListaSql. With
    // several cases picked, the save dialog opens once per case, and cancelling it skips that case
    // and goes on to the next.
    ProcessaEscolhidos([this](const TInfCadAiNfTe& a) { ExportaCabecalhoProcesso(a); });
}

// ===================================================== the current document

bool TFrAcoesFiscais::AiNfTeDaLinha(TInfCadAiNfTe& aiNfTe, QString& codigo) {
    // Loads the case of the current row of DBGrid10. With no row it returns false quietly; with a
    // code that does not load it returns false after naming the code. Both output arguments may
    // have been overwritten by then, so aiNfTe is to be used just when the result is true.
    codigo = Coluna(DBGrid10, "CODIGO");
    if (codigo.isEmpty()) return false;
    aiNfTe = Modulo().ObtemDadosAiNfTe(codigo);
    if (aiNfTe.Ok()) return true;
    ui::dialogs().Message(QStringLiteral("sem documento cadastrado de código ") + codigo);
    return false;
}

void TFrAcoesFiscais::ProcessaAtual(const std::function<void(const TInfCadAiNfTe&)>& faz) {
    // Two separate conditions guard faz: the current action must have items, and the grid must
    // stand on a row whose case loads. The first is checked before anything is read from the grid.
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) return;
    TInfCadAiNfTe aiNfTe;
    QString codigo;
    if (AiNfTeDaLinha(aiNfTe, codigo)) faz(aiNfTe);
}

// The notices page's buttons pass the same print routines as the first page's, applied to the
// current row's case instead of to a picked list.
void TFrAcoesFiscais::Button77Click() { ProcessaAtual([](const TInfCadAiNfTe& a) { ImprimeAiNfTe(a); }); }
void TFrAcoesFiscais::Button78Click() { ProcessaAtual([](const TInfCadAiNfTe& a) { ImprimeCapaMidia(a); }); }
void TFrAcoesFiscais::Button80Click() { ProcessaAtual([](const TInfCadAiNfTe& a) { ImprimeTermoJuntadaMidia(a); }); }
void TFrAcoesFiscais::Button76Click() {
    ProcessaAtual([this](const TInfCadAiNfTe& a) { ExportaCabecalhoProcesso(a); });
}

void TFrAcoesFiscais::Button79Click() {
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) {
        ui::dialogs().Message(QStringLiteral("não tem PAF cadastrado para esta ação fiscal"));
        return;
    }
    // The page is filled from the grid's row alone; no case document is loaded here.
    const auto c = [this](const char* coluna) { return Coluna(DBGrid10, coluna); };
    // Same order as the captions in ConstroiPapeis. The ninth value joins two columns into one
    // period: a start of 01/03 and an end of 30/06 read "de 01/03 a 30/06".
    const QStringList valores = {c("CODIGO"),    c("DATA_LAVRATURA"), c("TIPO_LAVRATURA"), c("NUMERO"),
                                 c("NOME"),      c("CNPJ"),           c("OS_NUMERO"),      c("OS_DATA"),
                                 QStringLiteral("de ") + c("OS_INI") + QStringLiteral(" a ") + c("OS_FIM"),
                                 c("END_MUNICIPIO"), c("INSCRICAO")};
    // value(i) yields an empty text for a position beyond the list, so extra labels would be blank
    // instead of causing an out-of-range access.
    for (int i = 0; i < LabelsOficioAr.size(); ++i)
        LabelsOficioAr.at(i)->setText(text::TextoParaJanela(valores.value(i)));
    // Clears the letter left from an earlier row, so that its text does not appear under the new
    // row's data.
    Memo12->clear();
    PageControlTab5->setActivePage(TabSheet5_13);
}

void TFrAcoesFiscais::Button68Click() {
    // Reads the row and loads the case with the same outcomes as AiNfTeDaLinha: no row returns
    // quietly, a code that does not load is named. The check on the action's items is not made
    // here.
    const QString codigo = Coluna(DBGrid10, "CODIGO");
    if (codigo.isEmpty()) return;
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(codigo);
    if (!aiNfTe.Ok()) {
        ui::dialogs().Message(QStringLiteral("sem documento cadastrado de código ") + codigo);
        return;
    }
    aiNfTe.MostraDados();
    MostraDadosCapaProcesso(aiNfTe);
}

// ==================================================== the taxpayer's copies

void TFrAcoesFiscais::Button86Click() {
    // Yes joins the cases into one copy; any other answer prints the copy of the current row's
    // case alone.
    if (Rotinasgerais::Pergunta(QStringLiteral("VIA UNIFICADA: Todos os Processos do mesmo contribuinte")))
        ImprimeViaContribuinteUnificada();
    else
        ImprimeViaContribuinteProcesso();
}

void TFrAcoesFiscais::ImprimeViaContribuinteProcesso() {
    TInfCadAiNfTe aiNfTe;
    QString codigo;
    // Relies on AiNfTeDaLinha for the messages, and does not ask first whether the action has
    // items.
    if (AiNfTeDaLinha(aiNfTe, codigo)) ImprimeViaContribuinte(aiNfTe);
}

void TFrAcoesFiscais::ImprimeViaContribuinteUnificada() {
    // Walks the grid's own query, so the rows listed decide which cases enter the copy; the
    // taxpayer is not compared here. The cases are gathered first because ImprimeCopiaUnicaAutos
    // takes them all in one call.
    fb::Query* q = DBGrid10->DataSet();
    if (!q || !q->Active()) return;
    QList<TInfCadAiNfTe> lista;
    QStringList ausentes;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString codigo = std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
        // A row without a code is passed over and is not counted among the missing ones.
        if (codigo.isEmpty()) continue;
        const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(codigo);
        if (aiNfTe.Ok())
            lista << aiNfTe;
        else
            ausentes << codigo;
    }
    // The walk leaves the grid on its last row.
    if (!ausentes.isEmpty())
        ui::dialogs().Message(QStringLiteral("sem documento cadastrado, não produzidos: ") + ausentes.join(QStringLiteral(", ")));
    // Cases that loaded are still printed when others failed; with none loaded, just the message
    // appears.
    if (!lista.isEmpty()) ImprimeCopiaUnicaAutos(lista);
}

// ======================================================= the process header

QStringList TFrAcoesFiscais::LinhasCabecalhoProcesso(const TInfCadAiNfTe& aiNfTe, const QString& exercicios,
                                                     const QString& endereco) {
    // Composes the header as a list of text lines, one entry per line and an empty entry for a
    // blank line. It reads the case, the two texts passed in and the current office and user, and
    // writes no file; saving is left to ExportaCabecalhoProcesso.
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    QStringList l;
    l << aiNfTe.TextoTipo() + QLatin1Char(' ') + aiNfTe.NUMERO;
    l << QStringLiteral("CONTRIBUINTE ") + c.NOME;
    l << QStringLiteral("INSCRIÇÃO ") + QString::number(c.INSCRICAO);
    // The stored number has lost its leading zeros.
    l << QStringLiteral("CNPJ ") + Rotinasgerais::FormataCnpj14(c.CNPJ);
    l << QString();
    // The caption stays even when exercicios is empty, as does the address caption below, so the
    // number of lines is the same for each case.
    l << QStringLiteral("Exercicios fiscalizados: ") + exercicios;
    l << QString();
    l << QStringLiteral("ENDEREÇO: ") + endereco;
    l << QString() << QString() << QString();
    l << QStringLiteral("ÍNDICE DE RELATÓRIOS ANEXOS A ESTE PROCESSO");
    l << QString() << QString() << QString();
    l << QStringLiteral("Antecipação PARCIAL de CADA ANO FISCALIZADO");
    l << QString();
    l << QStringLiteral("1. Relatória de Notas Oriundas de Outras UF´s");
    l << QStringLiteral("2. Resumo da Antecipação Tributária Parcial");
    l << QStringLiteral("3. Relatório de Cálculos das Antecipações (por ítem)");
    l << QStringLiteral("4. Total por Nota Fiscal");
    l << QStringLiteral("5. Relatório de DAE´s Pagos e Acatados");
    l << QString() << QString() << QString();
    // Closing block: the office's city with the drawing-up date of the case (not today's date)
    // written out in words, then a signature rule of 59 underscores over the current user's name,
    // function and registration.
    l << OrgaoAtual.CIDADE + QStringLiteral(", ") + Rotinasgerais::TextoDataPorExtenso(aiNfTe.DATA_LAVRATURA);
    l << QString() << QString();
    l << QString(59, QLatin1Char('_'));
    l << UsuarioAtual.NOME;
    l << UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") + UsuarioAtual.CODIGO;
    return l;
}

QString TFrAcoesFiscais::NomeArquivoCabecalho(const QString& nome) {
    // Builds the suggested name from the taxpayer's name, for instance CabecalhoProcesso, then the
    // name, then .txt, and passes the whole through NomeArquivoDeTexto.
    return text::NomeArquivoDeTexto(QStringLiteral("CabecalhoProcesso") + nome + QStringLiteral(".txt"));
}

void TFrAcoesFiscais::ExportaCabecalhoProcesso(TInfCadAiNfTe aiNfTe) {
    Tdmarquivosapl& dm = Modulo();
    const QString cnpj = aiNfTe.AcaoFiscal.Contrib.CNPJ;
    // The audit years and the address come from the establishment of the
    // taxpayer's CNPJ in the audit registers; none leaves both empty.
    const TInfEstab estab = dm.ObtemDadosEmpEstab(cnpj);
    const QString exercicios = estab.ok ? dm.StringExercFiscalizar(estab.CODIGO) : QString();
    const QString endereco = estab.ok ? estab.TextoEndereco() : QString();
    ListaSql.clear();
    // ListaSql is a member list shared with the rest of the form. Its earlier contents are
    // replaced here, and stay replaced even if the user cancels the save below.
    ListaSql = LinhasCabecalhoProcesso(aiNfTe, exercicios, endereco);
    // The dialog belongs to the data module and keeps its properties between uses, so folder, name
    // and filter are all set before it is opened.
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.FileName = NomeArquivoCabecalho(aiNfTe.AcaoFiscal.Contrib.NOME);
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    // Cancelling leaves without writing a file or asking to open one.
    if (!dm.SaveDialog1.Execute()) return;
    // Execute has put the chosen path in FileName; it is copied so that the write and the question
    // below use the same path.
    const QString arquivo = dm.SaveDialog1.FileName;
    Rotinasgerais::GravaLinhasTexto(arquivo, ListaSql);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("Dados exportados para ") + arquivo + QStringLiteral(". Quer Vê-lo"), arquivo);
}

// ======================================================== the annex dividers

QString TFrAcoesFiscais::ItemEscolhido(QButtonGroup* grupo) {
    // With nothing checked there is no button to read, and the empty text leaves the title with
    // its fixed word alone.
    QAbstractButton* b = grupo->checkedButton();
    return b ? b->text() : QString();
}

void TFrAcoesFiscais::Button85Click() {
    // Prepares the divider page for the current row. The years are rebuilt on each entry, while
    // type, orientation and the MVA box keep the user's last choice.
    const auto c = [this](const char* coluna) { return Coluna(DBGrid10, coluna); };
    QStringList anos;
    Modulo().PreenchePeriodoAnos(c("CNPJ"), anos);
    // buttons() returns a copy of the list, so removing from the group during the loop is sound.
    // The old buttons must go before the new ones are added, otherwise the years of two taxpayers
    // would mix and ids would repeat. Deleting a button also takes it out of the box and its
    // layout.
    for (QAbstractButton* b : EscolhaAno->buttons()) {
        EscolhaAno->removeButton(b);
        delete b;
    }
    for (int i = 0; i < anos.size(); ++i) {
        auto* r = new QRadioButton(anos.at(i), RadioGroup2);
        EscolhaAno->addButton(r, i);
        RadioGroup2->layout()->addWidget(r);
    }
    // With no years found, button(0) is null and the group stays unchecked.
    if (QAbstractButton* primeiro = EscolhaAno->button(0)) primeiro->setChecked(true);
    // These labels are for display; the print handlers read the grid's current row again instead
    // of taking the data from here.
    Label283->setText(text::TextoParaJanela(c("CODIGO")));
    Label284->setText(text::TextoParaJanela(c("DATA_LAVRATURA")));
    Label285->setText(text::TextoParaJanela(c("TIPO_LAVRATURA")));
    Label289->setText(text::TextoParaJanela(c("NUMERO")));
    Label300->setText(text::TextoParaJanela(QStringLiteral("PAF ") + c("NUMERO")));
    Label290->setText(text::TextoParaJanela(c("NOME")));
    Label291->setText(text::TextoParaJanela(c("CNPJ")));
    Label296->setText(text::TextoParaJanela(c("OS_NUMERO")));
    Label297->setText(text::TextoParaJanela(c("OS_DATA")));
    Label298->setText(text::TextoParaJanela(c("OS_INI")));
    Label299->setText(text::TextoParaJanela(c("OS_FIM")));
    PageControlTab5->setActivePage(TabSheet5_11);
}

TInfAnexoProcAntec TFrAcoesFiscais::AnexoAntecEscolhido(const TInfCadAiNfTe& aiNfTe) const {
    TInfAnexoProcAntec anexo;
    // Turns the page's choices into the annex record. With TOTAL and 2020 checked the titles are
    // "ANTECIPAÇÃO TOTAL" and "EXERCÍCIO 2020".
    anexo.Titulo1 = QStringLiteral("ANTECIPAÇÃO ") + ItemEscolhido(EscolhaTipo);
    anexo.Titulo2 = QStringLiteral("EXERCÍCIO ") + ItemEscolhido(EscolhaAno);
    // The record counts from 1 and the button ids from 0: Retrato gives 1 and Paisagem 2.
    anexo.Orientacao = EscolhaOrientacao->checkedId() + 1;
    anexo.AiNfTe = aiNfTe;
    // Coded as 1 for included and 2 for left out, so 0 does not mean "no".
    anexo.IncluiDemonstMva = CheckBox3->isChecked() ? 1 : 2;
    // TOTAL, PARCIAL and AMBAS give 1, 2 and 3.
    anexo.TipoAntecipacao = EscolhaTipo->checkedId() + 1;
    return anexo;
}

TInfDivAnexoRels TFrAcoesFiscais::DivisoriaEscolhida(const TInfEstab_2& estab) const {
    // The MVA box is not read here.
    TInfDivAnexoRels divisoria;
    // Same choices and same codes as AnexoAntecEscolhido, but the divider carries an establishment
    // instead of a case.
    divisoria.Estab.Copia(estab);
    divisoria.Titulo = QStringLiteral("ANTECIPAÇÃO ") + ItemEscolhido(EscolhaTipo);
    divisoria.Exercicio = QStringLiteral("EXERCÍCIO ") + ItemEscolhido(EscolhaAno);
    divisoria.Orientacao = EscolhaOrientacao->checkedId() + 1;
    divisoria.TipoDivis = EscolhaTipo->checkedId() + 1;
    divisoria.Ok = true;
    return divisoria;
}

void TFrAcoesFiscais::Button88Click() {
    // The year is asked before anything is loaded.
    if (EscolhaAno->checkedId() <= 0) {
        ui::dialogs().Message(QStringLiteral("escolha o ano"));
        return;
    }
    TInfCadAiNfTe aiNfTe;
    QString codigo;
    // AiNfTeDaLinha has already given any message that is due, so this returns without another.
    if (!AiNfTeDaLinha(aiNfTe, codigo)) return;
    ImprimeDivisoriaAnexoAntec(AnexoAntecEscolhido(aiNfTe), 0);
}

void TFrAcoesFiscais::Button98Click() {
    if (EscolhaAno->checkedId() <= 0) {
        ui::dialogs().Message(QStringLiteral("escolha o ano"));
        return;
    }
    TInfCadAiNfTe aiNfTe;
    QString codigo;
    if (!AiNfTeDaLinha(aiNfTe, codigo)) return;
    // The establishment is looked up by the CNPJ of the loaded case, not by the text in the grid,
    // so the case has to be loaded first.
    const TInfEstab_2 estab = Modulo().ObtemEmpEstab_2_ViaCnpj(aiNfTe.AcaoFiscal.Contrib.CNPJ);
    ImprimeDivisoriaAnexo(DivisoriaEscolhida(estab));
}

void TFrAcoesFiscais::Button87Click() {
    // Prints a divider registered in the table, picked in the registers window. The type, year,
    // orientation and MVA choices of the page play no part, so no year is asked for.
    const int escolhida = JanelaSobDemanda(FrCadastrosApl).SelecionaDivisoriaAnexo();
    // A cancelled pick prints nothing.
    if (escolhida == 0) return;
    TInfCadAiNfTe aiNfTe;
    QString codigo;
    if (!AiNfTeDaLinha(aiNfTe, codigo)) return;
    // Loaded after the case, so that nothing is fetched for a row that has no usable document.
    const TInfCadDivisoriaAnexos divisoria = Modulo().ObtemCadDivisoriaAnexo(QString::number(escolhida));
    ImprimeDivisoriaAnexosProcesso(aiNfTe, divisoria);
}

void TFrAcoesFiscais::BitBtn48Click() { PageControlTab5->setActivePage(TabSheet5_1); }
