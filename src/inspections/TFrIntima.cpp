// The intimation-for-audit window: establishment, options and agents pages,
// the 28 tick boxes from one table, and the intimation and collection term
// printed with the papers the workbench prints.
//
// Both papers print the " Dados do Contribuinte " boxes as they stand, so
// an edit there reaches both. The period starts empty and choosing an
// establishment fills an empty period with the years of its exercises.

#include "inspections/TFrIntima.h"
#include "inspections/ControlesJanela.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Starts null. The destructor sets it back to null only if it still points to the window being
// destroyed, so another instance is not forgotten.
TFrIntima* FrIntima = nullptr;

using janela::Protege;
using Rotinasgerais::Erro;

// One table drives the tick boxes, their pages and the preset. The columns are the number, the
// caption, the page (0 books, 1 documents, 2 magnetic files) and whether "Padrão Simples Nacional"
// ticks it. Position in the table is also position in CheckBox and the order in print, so 25 to 28
// come out after the documents although they sit on the books page. The list is built once, at the
// first call.
const std::vector<TFrIntima::Opcao>& TFrIntima::Opcoes() {
    static const std::vector<Opcao> opcoes = {
        {1, "Registro de Entradas de Mercadorias", 0, true},
        {2, "Registro de Saídas de Mercadorias", 0, false},
        {3, "Registro de Prestação de Serviços", 0, false},
        {4, "Registro de Apuração do ICMS", 0, false},
        {5, "Registro de Inventário", 0, true},
        {6, "Registro de Utilização de Documentos Fiscais e Termos de Ocorrencias", 0, true},
        {7, "Registro de Controle da Produção e Estoque", 0, false},
        {8, "Livro Registro de Empregados", 0, true},
        {9, "Notas Fiscais Eletrônicas de Entradas", 2, true},
        {10, "Notas Fiscais Eletrônicas de Saídas", 2, true},
        {11, "Notas Fiscais Eletrônicas de Serviços", 2, true},
        {12, "Sintegra", 2, true},
        {13, "Escrituração Fiscal Digital (EFD)", 2, false},
        {14, "SPEED Contábil", 2, false},
        {15, "e-Social", 2, false},
        {16, "arquivo TDM (extraído da impressora fiscal)", 2, true},
        {17, "Notas fiscais de ENTRADAS", 1, true},
        {18, "Notas fiscais de SAÍDAS", 1, true},
        {19, "Duplicatas pagas", 1, true},
        {20, "Extratos bancários", 1, true},
        {21, "Notas Fiscais de Serviços", 1, true},
        {22, "a definir", 1, false},
        {23, "a definir", 1, false},
        {24, "a definir", 1, false},
        {25, "Livro Diário", 0, false},
        {26, "Livro Razão", 0, false},
        {27, "Livro Caixa", 0, false},
        {28, "Livro Caixa ou Diário e Razão", 0, true},
    };
    return opcoes;
}

using namespace inspecoes::controles;

namespace {

// Adds a labelled edit to the form and names it; the optional text is its starting value.
QLineEdit* Caixa(QFormLayout* f, QWidget* pai, const char* nome, const QString& rotulo, const QString& texto = {}) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    f->addRow(rotulo, e);
    return e;
}

// Creates a page, adds it to the given control and returns it to be filled. The name may be empty,
// as it is for the pages of PageControl2.
QWidget* Pagina(ui::PageControl* paginas, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    paginas->addPage(p, legenda);
    return p;
}

// Turns a null query module into an exception with a clear message, so callers can use the
// reference without a test of their own.
Tdmarquivosapl& Modulo() {
    if (!dmarquivosapl) throw Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

}  // namespace

// Builds the three pages in the order the user goes through them: choose an establishment by
// double click, mark the options, then give agents, deadline and period and print. The buttons are
// connected last, when all the controls their handlers use exist.
TFrIntima::TFrIntima(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrIntima"));
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("INTIMAÇÃO PARA AUDITORIA"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    BitBtn1 = Botao(this, "BitBtn1", QStringLiteral("&Retornar"));
    Button4 = Botao(this, "Button4", QStringLiteral("Consulta OS´s"));
    topo->addWidget(titulo, 1);
    topo->addWidget(Button4);
    topo->addWidget(BitBtn1);
    l->addLayout(topo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1, 1);

    // Establishments.
    TabSheet1 = Pagina(PageControl1, "TabSheet1", QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->addWidget(new QLabel(QStringLiteral("Selecione o contribuinte / estabelecimento para ser intimado"), TabSheet1));
    DBGrid1 = new ui::DBGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    l1->addWidget(DBGrid1, 1);

    // Options.
    TabSheet2 = Pagina(PageControl1, "TabSheet2", QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    auto* botoes = new QHBoxLayout;
    Button1 = Botao(TabSheet2, "Button1", QStringLiteral("Padrão Simples Nacional"));
    Button2 = Botao(TabSheet2, "Button2", QStringLiteral("Apaga Opções"));
    Button6 = Botao(TabSheet2, "Button6", QStringLiteral("Salva"));
    Button7 = Botao(TabSheet2, "Button7", QStringLiteral("Restaura"));
    Butto4 = Botao(TabSheet2, "Butto4", QStringLiteral("Avança >>>"));
    Button3 = Botao(TabSheet2, "Button3", QStringLiteral("<<< volta"));
    // "Salva" and "Restaura" have no action.
    Button6->setEnabled(false);
    Button7->setEnabled(false);
    for (QPushButton* b : {Button1, Button2, Button6, Button7, Butto4, Button3}) botoes->addWidget(b);
    botoes->addStretch(1);
    l2->addLayout(botoes);
    auto* dados = new QGroupBox(QStringLiteral(" Dados do Contribuinte "), TabSheet2);
    auto* fd = new QFormLayout(dados);
    Edit88 = Caixa(fd, dados, "Edit88", QStringLiteral("Nome Fantasia"));
    Edit8 = Caixa(fd, dados, "Edit8", QStringLiteral("Nome"));
    Edit9 = Caixa(fd, dados, "Edit9", QStringLiteral("CNPJ"));
    Edit10 = Caixa(fd, dados, "Edit10", QStringLiteral("Inscrição Estadual"));
    Edit11 = Caixa(fd, dados, "Edit11", QStringLiteral("Enderêço"));
    Edit12 = Caixa(fd, dados, "Edit12", QStringLiteral("Município"));
    Edit13 = Caixa(fd, dados, "Edit13", QStringLiteral("UF"));
    l2->addWidget(dados);
    PageControl2 = new ui::PageControl(TabSheet2);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    l2->addWidget(PageControl2, 1);
    // The three arrays run in parallel, and their index is the page number in Opcoes(): 0 books, 1
    // documents, 2 magnetic files. Changing the order here without changing the table would put
    // boxes under the wrong heading.
    const char* const abas[] = {"            LIVROS            ", "      DOCUMENTOS      ", "    ARQ. MAGNÉTICOS    "};
    const char* const grupos[] = {" Livros ", " Documentos ", " Arquivos Magnéticos "};
    const char* const memos[] = {" Outros livros ", " Outros documentos ", " Outros arquivos magnéticos "};
    QList<QVBoxLayout*> caixas;
    QList<QPlainTextEdit*> outros;
    for (int i = 0; i < 3; ++i) {
        QWidget* aba = Pagina(PageControl2, "", QString::fromUtf8(abas[i]));
        auto* la = new QHBoxLayout(aba);
        auto* g = new QGroupBox(QString::fromUtf8(grupos[i]), aba);
        caixas << new QVBoxLayout(g);
        la->addWidget(g, 1);
        auto* gm = new QGroupBox(QString::fromUtf8(memos[i]), aba);
        auto* lm = new QVBoxLayout(gm);
        auto* m = new QPlainTextEdit(gm);
        // Gives the names Memo1 to Memo3, matching the members set from outros below.
        m->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        lm->addWidget(m);
        la->addWidget(gm, 1);
        outros << m;
    }
    Pagina(PageControl2, "", QStringLiteral("        OUTROS        "));
    Memo1 = outros[0];
    Memo2 = outros[1];
    Memo3 = outros[2];
    // Runs after the pages exist, because o.aba indexes both PageControl2 and caixas. As caixas
    // has three entries, a page number in the table must stay between 0 and 2.
    for (const Opcao& o : Opcoes()) {
        auto* c = new QCheckBox(QString::fromUtf8(o.legenda), PageControl2->Pages(o.aba));
        c->setObjectName(QStringLiteral("CheckBox%1").arg(o.numero));
        caixas[o.aba]->addWidget(c);
        // The boxes "a definir" are hidden but still created and stored. Leaving them out would
        // shift 25 to 28 by three places in CheckBox, and Button1Click would tick the wrong ones.
        if (o.numero >= 22 && o.numero <= 24) c->hide();
        CheckBox.push_back(c);
    }
    // Added after the boxes, so the free space falls below them and they stay together at the top.
    for (QVBoxLayout* c : caixas) c->addStretch(1);

    // Agents, deadline, period.
    TabSheet3 = Pagina(PageControl1, "TabSheet3", QStringLiteral("TabSheet3"));
    auto* l3 = new QVBoxLayout(TabSheet3);
    // Returns the group together with its form layout, since Caixa needs both: one as parent and
    // the other to take the row.
    const auto grupo = [&](const QString& titulo) {
        auto* g = new QGroupBox(titulo, TabSheet3);
        l3->addWidget(g);
        return std::pair{g, new QFormLayout(g)};
    };
    auto [g1, f1] = grupo(QStringLiteral("Preposto 1 "));
    Edit4 = Caixa(f1, g1, "Edit4", QStringLiteral("Nome"));
    Edit5 = Caixa(f1, g1, "Edit5", QStringLiteral("Cadastro"));
    auto [g2, f2] = grupo(QStringLiteral("Preposto 2 "));
    Edit6 = Caixa(f2, g2, "Edit6", QStringLiteral("Nome"));
    Edit7 = Caixa(f2, g2, "Edit7", QStringLiteral("Cadastro"));
    auto [g3, f3] = grupo(QStringLiteral(" Prazo da Intimação"));
    // Quantity and unit are free text with a starting value; they are passed to the papers as
    // typed, without being checked as a number.
    Edit1 = Caixa(f3, g3, "Edit1", QStringLiteral("quantidade"), QStringLiteral("48"));
    Edit2 = Caixa(f3, g3, "Edit2", QStringLiteral("unidade"), QStringLiteral("horas"));
    auto [g4, f4] = grupo(QStringLiteral(" Período a ser auditado "));
    Edit3 = Caixa(f4, g4, "Edit3", QStringLiteral("período"));
    auto* b3 = new QHBoxLayout;
    Button5 = Botao(TabSheet3, "Button5", QStringLiteral("Imprime Intimação"));
    Button9 = Botao(TabSheet3, "Button9", QStringLiteral("<<< volta"));
    Button50 = Botao(TabSheet3, "Button50", QStringLiteral("Imprime Arrecadação de doctos"));
    for (QPushButton* b : {Button5, Button9, Button50}) b3->addWidget(b);
    b3->addStretch(1);
    l3->addLayout(b3);
    l3->addStretch(1);

    Rotinasgerais::EscondeAbas(PageControl1);
    PageControl1->setActivePage(TabSheet1);
    // Pairs each button with its handler, so that one loop connects them all with the same Protege
    // wrapping. A new button needs only a new pair here.
    const QList<std::pair<QPushButton*, void (TFrIntima::*)()>> acoes = {
        {BitBtn1, &TFrIntima::BitBtn1Click}, {Button4, &TFrIntima::Button4Click}, {Button1, &TFrIntima::Button1Click},
        {Button2, &TFrIntima::Button2Click}, {Butto4, &TFrIntima::Butto4Click},   {Button3, &TFrIntima::Button3Click},
        {Button9, &TFrIntima::Button9Click}, {Button5, &TFrIntima::Button5Click}, {Button50, &TFrIntima::Button50Click},
    };
    // m is copied into the lambda because the click comes long after this list has gone.
    for (const auto& [b, m] : acoes)
        connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid1DblClick(); }); });
}

// Lets go of the grid's query while the grid still exists, as child widgets are deleted only later
// by the base class. The pointer is tested directly because Modulo() would throw, and an exception
// leaving a destructor ends the program.
TFrIntima::~TFrIntima() {
    if (dmarquivosapl) dmarquivosapl->LiberaGrade(DBGrid1);
    if (FrIntima == this) FrIntima = nullptr;
}

// Shows the window modally with a fresh list of establishments and returns the dialog's result.
// Only Intimacao is cleared: ticks, memos and edits keep what they held if the same window is
// shown again, so a period left there is not filled anew.
int TFrIntima::Execute() {
    Intimacao.Limpa();
    setWindowTitle(Rotinasgerais::TextoVersao());
    MostraEstabelecimentos(QStringLiteral("NOME_EMPRESA"));
    setResult(QDialog::Rejected);
    // When MostraModal is set, it is called in place of exec() and its value becomes the result.
    const int r = MostraModal ? MostraModal() : exec();
    // The grid does not keep its query once the window has closed. If showing the window throws,
    // this line is passed over and the destructor makes the same call.
    Modulo().LiberaGrade(DBGrid1);
    return r;
}

// Escape ends in reject(), just like the return button, and goes no further. Other keys keep the
// usual behaviour of QDialog.
void TFrIntima::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrIntima::BitBtn1Click() { reject(); }

void TFrIntima::Button4Click() { FrConsultaAplJanela().SelecionaOsImportada(); }

// Lists the establishments sorted by the given field and goes back to the first page. The former
// query is let go before the grid gets the new one.
void TFrIntima::MostraEstabelecimentos(const QString& ordem) {
    Tdmarquivosapl& dm = Modulo();
    dm.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dm.CsAuditEstabEmpresa(QString(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 200);
    PageControl1->setActivePage(TabSheet1);
}

// Copies the chosen row into Intimacao and moves on to the options page. The record is cleared
// first, so without a row the boxes come up blank and nothing remains of an earlier choice.
void TFrIntima::DBGrid1DblClick() {
    Intimacao.Limpa();
    const fb::Query* q = DBGrid1->DataSet();
    // Stays empty when there is no row, which also skips the search for the years. A period
    // already in Edit3 is kept, even when it came from an establishment chosen before.
    QString codEstab;
    if (q && q->Active() && !q->IsEmpty()) {
        const auto campo = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
        // Number and district are added only when not blank, each with its own comma: "RUA", "DAS
        // FLORES", "10" and "CENTRO" give "RUA DAS FLORES, 10, CENTRO", and without the number
        // "RUA DAS FLORES, CENTRO".
        QString endereco = campo("END_LOGRAD_TIPO").trimmed() + QLatin1Char(' ') + campo("END_LOGRAD_NOME").trimmed();
        if (!campo("END_NUMERO").trimmed().isEmpty()) endereco += QStringLiteral(", ") + campo("END_NUMERO").trimmed();
        if (!campo("END_BAIRRO").trimmed().isEmpty()) endereco += QStringLiteral(", ") + campo("END_BAIRRO").trimmed();
        Intimacao.Nome = campo("NOME_EMPRESA");
        Intimacao.Cnpj = campo("CNPJ");
        Intimacao.Inscricao = campo("INSCRICAO");
        Intimacao.Endereco = endereco;
        Intimacao.Municipio = campo("END_MUNICIPIO");
        Intimacao.Fantasia = campo("FANTASIA");
        Intimacao.Uf = campo("END_UF");
        codEstab = campo("CODIGO");
    }
    // An empty period takes the years of the establishment's exercises.
    if (Edit3->text().isEmpty() && !codEstab.isEmpty()) Edit3->setText(Modulo().StringPeriodoAnos(codEstab));
    MostraDadosContribuinte();
}

// Copies in one direction only, from the record to the boxes. Later edits are not written back to
// Intimacao; Identificacao reads them from the boxes when a paper is printed.
void TFrIntima::MostraDadosContribuinte() {
    Edit88->setText(Intimacao.Fantasia);
    Edit8->setText(Intimacao.Nome);
    Edit9->setText(Intimacao.Cnpj);
    Edit10->setText(Intimacao.Inscricao);
    Edit11->setText(Intimacao.Endereco);
    Edit12->setText(Intimacao.Municipio);
    Edit13->setText(Intimacao.Uf);
    PageControl1->setActivePage(TabSheet2);
}

void TFrIntima::ApagaOpcoes() {
    for (QCheckBox* c : CheckBox) c->setChecked(false);
}

// Clears every box first, so the result does not depend on earlier ticks: 1, 5, 6, 8 to 12, 16 to
// 21 and 28 end up ticked. Box and table entry are matched by position, number 28 being index 27
// in both. The memos are not touched.
void TFrIntima::Button1Click() {
    ApagaOpcoes();
    for (size_t i = 0; i < Opcoes().size(); ++i)
        if (Opcoes()[i].padraoSimples) CheckBox[i]->setChecked(true);
}

void TFrIntima::Button2Click() { ApagaOpcoes(); }
void TFrIntima::Butto4Click() { PageControl1->setActivePage(TabSheet3); }
void TFrIntima::Button3Click() { PageControl1->setActivePage(TabSheet1); }
void TFrIntima::Button9Click() { PageControl1->setActivePage(TabSheet2); }

void TFrIntima::AcrescentaLinha(const QString& texto) { Lista.AcrescentaLinha(texto); }

// The line printed is the caption of the box itself, so changing a caption in Opcoes() also
// changes the papers.
void TFrIntima::ListaOpcaoMarcada(const QCheckBox* caixa) {
    if (caixa->isChecked()) AcrescentaLinha(caixa->text());
}

// An empty memo must return early, because splitting an empty text gives one empty part and would
// add a blank line to the list. Blank lines inside a filled memo are kept.
void TFrIntima::ListaLinhasMemo(const QPlainTextEdit* memo) {
    const QString t = memo->toPlainText();
    if (t.isEmpty()) return;
    for (const QString& linha : t.split(QLatin1Char('\n'))) AcrescentaLinha(linha);
}

namespace {

// The identification as the " Dados do Contribuinte " boxes show it.
void Identificacao(TParRelIntima& par, const TFrIntima& j) {
    // These seven fields are overwritten whatever the record held, so an emptied box prints empty
    // and does not fall back on the value from the grid.
    par.Fantasia = j.Edit88->text();
    par.Nome = j.Edit8->text();
    par.Cnpj = j.Edit9->text();
    par.Inscricao = j.Edit10->text();
    par.Endereco = j.Edit11->text();
    par.Municipio = j.Edit12->text();
    par.Uf = j.Edit13->text();
}

}  // namespace

// Stores the deadline, period and agents in Intimacao itself, so they stay there after printing.
// The identification is left to ImprimeIntimacao.
void TFrIntima::Button5Click() {
    Intimacao.PrazoQuant = Edit1->text();
    Intimacao.PrazoUnidade = Edit2->text();
    Intimacao.Periodo = Edit3->text();
    Intimacao.Preposto1Nome = Edit4->text();
    Intimacao.Preposto1Matricula = Edit5->text();
    Intimacao.Preposto2Nome = Edit6->text();
    Intimacao.Preposto2Matricula = Edit7->text();
    ImprimeIntimacao(Intimacao);
}

// Takes the record by value: the identification read from the boxes goes into this copy and
// Intimacao keeps the values of the chosen row.
void TFrIntima::ImprimeIntimacao(TParRelIntima par) {
    Identificacao(par, *this);
    // Lista is a member shared by both papers, so it is started again before being filled.
    Lista.Inicia(1);
    // Ticked captions come first, in table order, and then the lines of the three memos: with 1
    // and 28 ticked and a line in Memo2, that line comes third. With nothing ticked or typed, the
    // term is still printed.
    for (const QCheckBox* c : CheckBox) ListaOpcaoMarcada(c);
    for (const QPlainTextEdit* m : {Memo1, Memo2, Memo3}) ListaLinhasMemo(m);
    // The taxpayer signs the receipt in the footer's block: the deadline
    // runs from it.
    relatorios::ImprimeTermoIntimacao(QStringLiteral("TERMO DE INTIMAÇÃO"), relatorios::TextoIntimacaoAuditoria(par), Lista,
                                      par, QStringLiteral("CIÊNCIA DO CONTRIBUINTE"));
}

// Prints the collection term from the same boxes and the same list as the intimation. It works on
// a copy, so unlike Button5Click it leaves Intimacao unchanged.
void TFrIntima::Button50Click() {
    TParRelIntima par = Intimacao;
    par.PrazoQuant = Edit1->text();
    par.PrazoUnidade = Edit2->text();
    par.Periodo = Edit3->text();
    par.Preposto1Nome = Edit4->text();
    par.Preposto1Matricula = Edit5->text();
    par.Preposto2Nome = Edit6->text();
    par.Preposto2Matricula = Edit7->text();
    // Must come after the copy from Intimacao, which would otherwise replace the edited
    // identification with that of the chosen row.
    Identificacao(par, *this);
    Lista.Inicia(1);
    for (const QCheckBox* c : CheckBox) ListaOpcaoMarcada(c);
    for (const QPlainTextEdit* m : {Memo1, Memo2, Memo3}) ListaLinhasMemo(m);
    // The body text is built from the period alone; the other fields reach the printing through
    // par. The title and the signature caption also differ from those of the intimation.
    relatorios::ImprimeTermoIntimacao(QStringLiteral("TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS"),
                                      relatorios::TextoArrecadacaoAuditoria(par.Periodo), Lista, par,
                                      QStringLiteral("ASSINATURA DO CONTRIBUINTE"));
}
