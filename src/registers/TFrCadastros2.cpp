// The older audit register window: its frame (title, page controls, Esc,
// the close box), the table of its register pages, the entry operations, the
// drill-down of the NCM vigencies, the SQL command file of the sections, and
// the revenue codes' filter, company settings and ZUF transfer.
//
// Every page is one row of the table below: where it sits, its title, the
// grid's query, the width cap, the designer's names of its controls, and,
// for a register, its table, columns, guard and the form of the register
// protocol it follows (the older one of the payment and receipt forms, the
// vigencies and the sections, or the full one with "Ver" and a typed key of
// the revenue codes).

#include "registers/TFrCadastros2.h"
#include "registers/TransfereReceitas.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "records/Aberturas.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "text/TextoNaJanela.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include "text/LeitorLinhas.h"

TFrCadastros2* FrCadastros2 = nullptr;

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Literal;

namespace {

Tdmarquivos& Modulo() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

Tdmarquivosapl& ModuloApl() {
    if (!dmarquivosapl) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
}

const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// The grid's dataset when it holds a row (nullptr otherwise).
fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || (q->Eof() && q->Bof())) return nullptr;
    return q;
}

QString CampoAtual(ui::DBGrid* grade, const char* campo) {
    const fb::Query* q = LinhaAtual(grade);
    return q ? q->FieldByName(QLatin1String(campo)).AsString() : QString();
}

// The older register form: three operations, the labels "INCLUSÃO",
// "ALTERACÃO" and "EXCLUSÃO", the guard asked only when saving, the page
// shown anew from its first row after a save, the window's error texts.
void FormaAntiga(Definicao& d) {
    d.forma = registros::Forma::A;
    d.consistencia = false;
    d.textoErroPainel = QStringLiteral("ERRO TFrCadastros2::EditaDados: valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ");
}

// The payment and receipt forms: keyed by a text column that takes the
// number of the table's key procedure.
void FormaPagamento(Definicao& d) {
    FormaAntiga(d);
    d.literalChave = Literal::Texto;
    d.rotuloChave = QStringLiteral("Código:");
    d.tituloPainel = QStringLiteral("  EDITA DADOS  ");
}

void Vigencia(Definicao& d) {
    FormaAntiga(d);
    d.rotuloChave = QStringLiteral("Código");
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    // A double click on an empty grid is answered by the window.
    d.duploCliqueSoComLinhas = false;
}

// The sections of a vigency: an addition takes the vigency's code.
void Secao(Definicao& d) {
    Vigencia(d);
    d.colunaPai = QStringLiteral("CODVIGENCIA");
}

// The revenue codes: the full protocol with "Ver", the code typed by the
// user (an alteration keeps it), the description taking the focus.
void ReceitaEstadual(Definicao& d) {
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.nomeVer = QStringLiteral("Button180");
    d.consistencia = true;
    d.chaveDigitada = true;
    d.literalChave = Literal::Inteiro;
    d.chaveMudaNaAlteracao = false;
    d.rotuloChave = QStringLiteral("Codigo:");
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    d.focoAltera = QStringLiteral("DESCRICAO");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastros2::EditaDados_OpRecEstQz( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastros2::BitBtn145Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastros2::BitBtn145: ");
}

// A list without editing.
void SoLista(Definicao&) {}

}  // namespace

// What "&Retornar" of a page does.
enum class Retorno2 {
    Cancela,        // closes the window as cancelled
    LiberaCancela,  // gives the grid's query back, then closes as cancelled
    Volta,          // gives the grid's query back and shows the page it came from
};

struct TFrCadastros2::LinhaPagina {
    CadastroPagina* TFrCadastros2::*pagina;
    ui::DBGrid* TFrCadastros2::*grade;
    const char* caminho;  // page / page control / page ...
    const char* titulo;
    std::function<ui::DataSource*(TFrCadastros2&, const QString& ordem)> consulta;
    int largura;
    // Grid, "&Retornar" and, for a register, Adiciona, Altera, Exclui, the
    // panel, its confirm and cancel buttons, the operation label, the key
    // edit and the column edits, separated by blanks.
    const char* nomes;
    Retorno2 retorno;
    CadastroPagina* TFrCadastros2::*volta;  // the page "&Retornar" goes back to
    void (*forma)(Definicao&);
    QString tabela = {};
    QList<Coluna> colunas = {};
    // The deletion guard, asked when saving (and, with aoAbrir, by "Exclui").
    int (*guarda)(const QString& chave) = nullptr;
    bool guardaAoAbrir = false;
};

TFrCadastros2::TFrCadastros2(QWidget* parent) : registros::JanelaCadastros(parent) {
    setObjectName(QStringLiteral("FrCadastros2"));
    setWindowTitle(QStringLiteral("cadastros"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Label242 = new QLabel(this);
    Label242->setObjectName(QStringLiteral("Label242"));
    Label242->setWordWrap(true);
    Label242->setAlignment(Qt::AlignHCenter);
    QFont f = Label242->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label242->setFont(f);
    raiz->addWidget(Label242);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    MontaPaginas();
    MontaExtras();
    // The user never switches pages: every tab is hidden.
    Rotinasgerais::EscondeAbas(PageControl1);
    for (ui::PageControl* c : findChildren<ui::PageControl*>()) Rotinasgerais::EscondeAbas(c);

    MostraModal = [this] { return exec(); };
}

TFrCadastros2::~TFrCadastros2() {
    for (CadastroPagina* p : findChildren<CadastroPagina*>()) p->Libera();
}

// ------------------------------------------------------------- the pages

void TFrCadastros2::MontaPaginas() {
    using T = TFrCadastros2;
    Coluna caixa = Col("CAIXA", "Caixa?", Literal::Caractere);
    caixa.maiusculas = true;
    caixa.valores = {QStringLiteral("S"), QStringLiteral("N")};
    Coluna vigenciaDaSecao = Col("CODVIGENCIA", "Código Vigencia");
    vigenciaDaSecao.somenteLeitura = true;
    const QList<LinhaPagina> linhas = {
        {&T::PaginaFormasPgto, &T::DBGrid60, "TabSheet10/PageControlTab10/TabSheet10_6",
         "CADASTRO DE FORMA DE PAGAMENTOS", [](T&, const QString& o) { return Modulo().AudFormasPgtos(o); }, 300,
         "DBGrid60 BitBtn100 Button110 Button111 Button112 GroupBox39 BitBtn101 BitBtn102 Label221 Edit116 Edit117 "
         "Edit118 Edit119 Edit120",
         Retorno2::LiberaCancela, nullptr, FormaPagamento, QStringLiteral("AUD040_FORMASPGTOS"),
         {Col("DESCRICAO", "Descrição"), Col("CONTACREDORA", "Conta Credora"), caixa, Col("CONTROLE", "Controle")},
         [](const QString& c) { return Modulo().MotivoNaoExcluirFormaPgto(c); }},
        {&T::PaginaFormasRcto, &T::DBGrid59, "TabSheet10/PageControlTab10/TabSheet10_5",
         "CADASTRO DE FORMA DE RECEBIMENTOS", [](T&, const QString& o) { return Modulo().AudFormasRectos(o); }, 300,
         "DBGrid59 BitBtn97 Button106 Button107 Button108 GroupBox38 BitBtn98 BitBtn99 Label214 Edit109 Edit110 "
         "Edit111 Edit112 Edit113",
         Retorno2::LiberaCancela, nullptr, FormaPagamento, QStringLiteral("AUD041_FORMASRCTOS"),
         {Col("DESCRICAO", "Descrição"), Col("CONTADEVEDORA", "Conta Devedora"), caixa, Col("CONTROLE", "Controle")},
         [](const QString& c) { return Modulo().MotivoNaoExcluirFormaRcto(c); }},
        {&T::PaginaVigencias, &T::DBGrid51,
         "TabSheet10/PageControlTab10/TabSheet10_3/PageControlTab10_3/TabSheet10_3_1", "CADASTROS DE NCM - VIGÊNCIAS",
         [](T&, const QString& o) { return Modulo().Aud_CadNcmVigencia(o); }, 300,
         "DBGrid51 BitBtn83 Button95 Button96 Button97 GroupBox35 BitBtn90 BitBtn91 Label196 Edit101 Edit102 Edit103 "
         "Edit104 Edit105",
         Retorno2::LiberaCancela, nullptr, Vigencia, QStringLiteral("NCM_1_VIGENCIA"),
         {Col("DESCRICAO", "Descrição:"), Col("DTA_INI_VIG", "Data Inicio", Literal::Data),
          Col("DTA_FIM_VIG", "Data fim", Literal::Data), Col("CONTROLE", "Controle:", Literal::Inteiro)},
         [](const QString& c) { return Modulo().MotivoNaoExcluirNcmVigencia(c); }},
        {&T::PaginaSecoes, &T::DBGrid52,
         "TabSheet10/PageControlTab10/TabSheet10_3/PageControlTab10_3/TabSheet10_3_2", "CADASTROS DE NCM - SEÇÕES",
         [](T& w, const QString& o) {
             return Modulo().Aud_CadNcmSecao(CampoAtual(w.DBGrid51, "CODIGO"), o);
         },
         300,
         "DBGrid52 BitBtn84 Button98 Button99 Button100 GroupBox36 BitBtn92 BitBtn93 Label200 Edit106 Edit107 Edit108",
         Retorno2::Volta, &T::PaginaVigencias, Secao, QStringLiteral("NCM_2_SECAO"),
         {vigenciaDaSecao, Col("DESCRICAO", "Descrição:")},
         [](const QString& c) { return Modulo().MotivoNaoExcluirNcmSecao(c); }},
        {&T::PaginaCapitulos, &T::DBGrid53,
         "TabSheet10/PageControlTab10/TabSheet10_3/PageControlTab10_3/TabSheet10_3_3", "CADASTROS DE NCM -CAPÍTULOS",
         [](T& w, const QString& o) {
             return Modulo().Aud_CadNcmCapitulo(CampoAtual(w.DBGrid52, "CODIGO"), o);
         },
         300, "DBGrid53 BitBtn85", Retorno2::Volta, &T::PaginaSecoes, SoLista},
        {&T::PaginaReceitas, &T::DBGrid80, "TabSheet15/PageControlTab15/TabSheet15_1",
         "CADASTRO DE RECEITAS ESTADUAIS - AUDITORIA",
         [](T& w, const QString& o) { return Modulo().AudCadReceitasQz(std::max(0, w.RadioGroup1->checkedId()), o); },
         400,
         "DBGrid80 BitBtn144 Button177 Button178 Button179 GroupBox68 BitBtn145 BitBtn146 Label349 Edit155 Edit156 "
         "Edit157",
         Retorno2::Cancela, nullptr, ReceitaEstadual, Geralbrevanton::AUD090_CADRECEITAS_QZ,
         {Col("DESCRICAO", "DESCRIÇÃO:"), Col("CONTROLE", "Conterôle:", Literal::Inteiro)},
         [](const QString& c) { return Modulo().MotivoNaoExcluirRecEstQz(c); }, true},
        {&T::PaginaReceitasZuf, &T::DBGrid81, "TabSheet15/PageControlTab15/TabSheet15_2", "",
         [](T&, const QString& o) { return ModuloApl().Zuf_RecEstaduaisQzAgrup(o); }, 200, "DBGrid81 BitBtn147",
         Retorno2::Volta, &T::PaginaReceitas, SoLista},
    };
    for (const LinhaPagina& l : linhas) Instala(l);
}

CadastroPagina* TFrCadastros2::Instala(const LinhaPagina& l) {
    const QStringList n = QString::fromLatin1(l.nomes).split(QLatin1Char(' '));
    const bool registro = !l.tabela.isEmpty();
    Definicao d;
    d.titulo = QString::fromUtf8(l.titulo);
    d.tabela = l.tabela;
    d.colunas = l.colunas;
    d.larguraMaxima = l.largura;
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.nomeGrade = n.value(0);
    d.nomeRetorna = n.value(1);
    d.nomePagina = QStringLiteral("Pagina") + n.value(0);
    if (registro) {
        d.nomeAdiciona = n.value(2);
        d.nomeAltera = n.value(3);
        d.nomeExclui = n.value(4);
        d.nomePainel = n.value(5);
        d.nomeOk = n.value(6);
        d.nomeDesiste = n.value(7);
    }
    l.forma(d);
    const auto consulta = l.consulta;
    d.consulta = [this, consulta](const QString& ordem) { return consulta(*this, ordem); };

    auto* p = new CadastroPagina(d);
    this->*l.pagina = p;
    this->*l.grade = p->Grade;
    if (d.titulo.isEmpty()) p->Titulo->setVisible(false);
    if (registro) {
        p->RotuloOperacao->setObjectName(n.value(8));
        p->EditChave->setObjectName(n.value(9));
        for (int i = 0; i < p->Edits.size() && 10 + i < n.size(); ++i) p->Edits[i]->setObjectName(n[10 + i]);
    } else {
        for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) b->setVisible(false);
    }
    // The audit database: its connection, key procedures and guards.
    p->BancoDeDados = [] { return Modulo().db(); };
    p->Transacao = [] { return Modulo().tr(); };
    p->ProximoCodigo = [](const QString& tabela) { return Modulo().PegaGenProcedure(tabela); };
    if (l.guarda) {
        p->MotivoNaoExcluir = l.guarda;
        if (l.guardaAoAbrir) p->MotivoNaoExcluirAoAbrir = l.guarda;
    }

    // Its place: every page and page control on the path, made when missing.
    const auto mostra =
        registros::InstalaNoCaminho(PageControl1, QString::fromLatin1(l.caminho).split(QLatin1Char('/')), p);
    ativacoes_.insert(p, mostra);
    p->AtivaPagina = mostra;

    // "&Retornar" (the page has let its typing go first).
    const Retorno2 retorno = l.retorno;
    const auto volta = l.volta;
    connect(p, &CadastroPagina::retorna, this, [this, p, retorno, volta] {
        registros::ExecutaTratando([&] {
            switch (retorno) {
            case Retorno2::Cancela:
                done(2);
                break;
            case Retorno2::LiberaCancela:
                // The window's other pages are asked before the grid goes.
                if (!registros::PaginasPodemSair(this)) return;
                p->Libera();
                done(2);
                break;
            case Retorno2::Volta:
                p->Libera();
                MostraPagina(this->*volta);
                break;
            }
        });
    });
    return p;
}

void TFrCadastros2::MontaExtras() {
    // Pickers: a double click on a row chooses it.
    connect(PaginaFormasPgto, &CadastroPagina::escolhe, this, &TFrCadastros2::DBGrid60DblClick);
    connect(PaginaFormasRcto, &CadastroPagina::escolhe, this, &TFrCadastros2::DBGrid59DblClick);
    connect(PaginaReceitas, &CadastroPagina::escolhe, this, &TFrCadastros2::DBGrid80DblClick);
    // The drill-down of the vigencies; a new section belongs to the vigency
    // whose sections are shown.
    PaginaSecoes->Pai = PaginaVigencias;
    connect(PaginaVigencias, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid51DblClick(); }); });
    connect(PaginaSecoes, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid52DblClick(); }); });

    // Vigency dates: dd/mm/yyyy in a mask; a start after the end is refused.
    for (const char* c : {"DTA_INI_VIG", "DTA_FIM_VIG"})
        PaginaVigencias->Edit(QLatin1String(c))->setInputMask(QStringLiteral("99/99/9999;_"));
    PaginaVigencias->ValidaCampos = [this]() -> QString {
        QDate inicio, fim;
        const QString ti = PaginaVigencias->Edit(QStringLiteral("DTA_INI_VIG"))->text();
        const QString tf = PaginaVigencias->Edit(QStringLiteral("DTA_FIM_VIG"))->text();
        if (!text::TryStrToDate(ti, inicio) || !text::TryStrToDate(tf, fim) || inicio <= fim) return QString();
        return QStringLiteral("DATA INVÁLIDA: Data Inicio (") + ti + QStringLiteral(") posterior à Data fim (") + tf +
               QStringLiteral(")");
    };

    // The vigency above the sections; vigency and section above the chapters.
    const auto caixa = [](CadastroPagina* p, const QString& titulo, const QList<QPair<QLabel**, const char*>>& rotulos) {
        auto* g = new QGroupBox(titulo, p);
        auto* l = new QHBoxLayout(g);
        for (const auto& [rotulo, nome] : rotulos) {
            *rotulo = new QLabel(g);
            (*rotulo)->setObjectName(QLatin1String(nome));
            l->addWidget(*rotulo);
        }
        l->addStretch();
        p->layout()->itemAt(0)->widget()->layout()->addWidget(g);
    };
    caixa(PaginaSecoes, QStringLiteral(" Vigência"),
          {{&LabelSecoesVigCodigo, "LabelSecoesVigCodigo"}, {&LabelSecoesVigDescricao, "LabelSecoesVigDescricao"},
           {&LabelSecoesVigInicio, "LabelSecoesVigInicio"}});
    caixa(PaginaCapitulos, QStringLiteral(" Vigência"),
          {{&LabelCapVigCodigo, "LabelCapVigCodigo"}, {&LabelCapVigDescricao, "LabelCapVigDescricao"},
           {&LabelCapVigInicio, "LabelCapVigInicio"}});
    caixa(PaginaCapitulos, QStringLiteral(" SEÇÃO "),
          {{&LabelCapSecCodigo, "LabelCapSecCodigo"}, {&LabelCapSecDescricao, "LabelCapSecDescricao"},
           {&LabelCapSecSigla, "LabelCapSecSigla"}});

    // The SQL command file of the sections.
    const auto botao = [](CadastroPagina* p, QPushButton*& b, const char* nome, const QString& rotulo) {
        b = new QPushButton(rotulo, p);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
    };
    botao(PaginaSecoes, Button175, "Button175", QStringLiteral("Exporta txt"));
    Button175->setEnabled(false);  // it has nothing to do
    botao(PaginaSecoes, Button176, "Button176", QStringLiteral("Importa txt"));
    connect(Button176, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button176Click(); }); });

    // Revenue codes: filter, company settings, ZUF codes and their transfer.
    auto* filtros = new QGroupBox(QStringLiteral(" FILTROS "), PaginaReceitas);
    filtros->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lf = new QHBoxLayout(filtros);
    RadioGroup1 = new QButtonGroup(filtros);
    const QStringList itens{QStringLiteral("Todas"), QStringLiteral("Somente de antecipações PARCIAIS"),
                            QStringLiteral("Somente de antecipações TOTAIS")};
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], filtros);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(r, i);
        lf->addWidget(r);
    }
    PaginaReceitas->BarraBotoes->insertWidget(PaginaReceitas->BarraBotoes->count() - 1, filtros);
    connect(RadioGroup1, &QButtonGroup::idClicked, this,
            [this] { registros::ExecutaTratando([this] { RadioGroup1Click(); }); });
    botao(PaginaReceitas, Button182, "Button182", QStringLiteral("Config Empresa"));
    botao(PaginaReceitas, Button181, "Button181", QStringLiteral("Importa do ZUF"));
    connect(Button182, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button182Click(); }); });
    connect(Button181, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button181Click(); }); });
    botao(PaginaReceitasZuf, Button183, "Button183", QStringLiteral("TRANSPORTA para o cadastro de DAES"));
    connect(Button183, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button183Click(); }); });
    // "Conterôle:" is shown read-only until an operation opens the box.
    PaginaReceitas->Edit(QStringLiteral("CONTROLE"))->setReadOnly(true);
    PaginaReceitas->AtualizaAposGravar = [this] { ReabreCadReceitasEstaduais(QString()); };
}

// ------------------------------------------------------------- the frame

void TFrCadastros2::MostraPagina(CadastroPagina* p) {
    if (const auto it = ativacoes_.constFind(p); it != ativacoes_.cend()) it.value()();
}

CadastroPagina* TFrCadastros2::PaginaVisivel() const { return registros::PaginaVisivelEm(PageControl1); }

void TFrCadastros2::FormShow() { Label242->setText(text::TextoParaJanela(servico.TextoServico())); }

void TFrCadastros2::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TFrCadastros2::FormKeyPress(QChar tecla) {
    if (tecla == QChar(27)) done(2);
}

// Esc is the cancel button of the page on show: "&Desiste" while its edit
// box is open (typing not saved is asked about first), otherwise its
// "&Retornar".
void TFrCadastros2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        CadastroPagina* p = PaginaVisivel();
        if (p && p->Painel->isVisibleTo(p)) {
            if (p->PodeSair()) p->BotaoDesiste->click();
        } else if (p && p->BotaoRetorna->isVisibleTo(p) && p->BotaoRetorna->isEnabled())
            p->BotaoRetorna->click();
        else
            FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrCadastros2::reject() { done(2); }

int TFrCadastros2::Mostra() {
    setResult(0);
    setWindowTitle(Rotinasgerais::TextoVersao());
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal ? MostraModal() : exec();
}

// ------------------------------------------------------- entry operations

namespace {

// Gives the pages' queries back when the entry ends, however it ends.
struct Devolve {
    QList<CadastroPagina*> paginas;
    ~Devolve() {
        for (CadastroPagina* p : paginas) p->Libera();
    }
};

}  // namespace

TInfFormaPgto TFrCadastros2::SelecionaFormaPgto() {
    TInfFormaPgto forma;
    Devolve devolve{{PaginaFormasPgto}};
    AbreFormasPgto(QString());
    if (Mostra() == 1)
        if (const fb::Query* q = LinhaAtual(DBGrid60)) forma.CarregaDados(*q);
    return forma;
}

TInfFormaRcto TFrCadastros2::SelecionaFormaRcto() {
    TInfFormaRcto forma;
    Devolve devolve{{PaginaFormasRcto}};
    AbreFormasRcto(QString());
    if (Mostra() == 1)
        if (const fb::Query* q = LinhaAtual(DBGrid59)) forma.CarregaDados(*q);
    return forma;
}

int TFrCadastros2::MostraNcmVigencias() {
    Devolve devolve{{PaginaCapitulos, PaginaSecoes, PaginaVigencias}};
    AbreNcmVigencias(QString());
    Mostra();
    return 0;
}

TCadRecEstadQzEmp TFrCadastros2::SelecionaReceitaEstadual() {
    TCadRecEstadQzEmp receita;
    Devolve devolve{{PaginaReceitasZuf, PaginaReceitas}};
    AbreCadReceitasEstaduais(QString());
    if (Mostra() == 1)
        if (const fb::Query* q = LinhaAtual(DBGrid80)) receita.LeDoDataSet(*q);
    return receita;
}

// ---------------------------------------------------------- page openers

void TFrCadastros2::AbreFormasPgto(const QString& ordem) { PaginaFormasPgto->PreparaTela(ordem); }
void TFrCadastros2::AbreFormasRcto(const QString& ordem) { PaginaFormasRcto->PreparaTela(ordem); }
void TFrCadastros2::AbreNcmVigencias(const QString& ordem) { PaginaVigencias->PreparaTela(ordem); }
void TFrCadastros2::AbreNcmSecoes(const QString& ordem) { PaginaSecoes->PreparaTela(ordem); }
void TFrCadastros2::AbreNcmCapitulos(const QString& ordem) { PaginaCapitulos->PreparaTela(ordem); }
void TFrCadastros2::AbreCadReceitasEstaduais(const QString& ordem) { PaginaReceitas->PreparaTela(ordem); }
void TFrCadastros2::ReabreCadReceitasEstaduais(const QString& ordem) { PaginaReceitas->AtualizaTela(ordem); }

// -------------------------------------------------------------- handlers

void TFrCadastros2::DBGrid60DblClick() {
    if (LinhaAtual(DBGrid60)) done(1);
}

void TFrCadastros2::DBGrid59DblClick() {
    if (LinhaAtual(DBGrid59)) done(1);
}

void TFrCadastros2::BitBtn100Click() { PaginaFormasPgto->BotaoRetorna->click(); }
void TFrCadastros2::BitBtn97Click() { PaginaFormasRcto->BotaoRetorna->click(); }

void TFrCadastros2::DBGrid51DblClick() {
    if (!LinhaAtual(DBGrid51)) {
        ui::ShowMessage(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    LabelSecoesVigCodigo->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "CODIGO")));
    LabelSecoesVigDescricao->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "DESCRICAO")));
    LabelSecoesVigInicio->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "DTA_INI_VIG")));
    AbreNcmSecoes(QString());
}

void TFrCadastros2::DBGrid52DblClick() {
    if (!LinhaAtual(DBGrid52)) {
        ui::ShowMessage(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    LabelCapVigCodigo->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "CODIGO")));
    LabelCapVigDescricao->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "DESCRICAO")));
    LabelCapVigInicio->setText(text::TextoParaJanela(CampoAtual(DBGrid51, "DTA_INI_VIG")));
    LabelCapSecCodigo->setText(text::TextoParaJanela(CampoAtual(DBGrid52, "CODIGO")));
    LabelCapSecDescricao->setText(text::TextoParaJanela(CampoAtual(DBGrid52, "DESCRICAO")));
    LabelCapSecSigla->setText(text::TextoParaJanela(CampoAtual(DBGrid52, "SIGLA")));
    AbreNcmCapitulos(QString());
}

void TFrCadastros2::BitBtn83Click() { PaginaVigencias->BotaoRetorna->click(); }
void TFrCadastros2::BitBtn84Click() { PaginaSecoes->BotaoRetorna->click(); }
void TFrCadastros2::BitBtn85Click() { PaginaCapitulos->BotaoRetorna->click(); }

void TFrCadastros2::Button176Click() {
    Tdmarquivos& dm = Modulo();
    dm.OpenDialog1.InitialDir = Rotinasgerais::DiretorioAplicacao() + QDir::separator() + QStringLiteral("Projeto");
    dm.OpenDialog1.FileName = QStringLiteral("CmdSqlInsertNCM_SECOESsemAspas.txt");
    if (!dm.OpenDialog1.Execute()) return;
    // A file that may have been cut, holds a NUL or no command is refused
    // before the first question.
    Rotinasfirebird::ComandosDoArquivo comandos = Rotinasfirebird::LeArquivoComandosSql(dm.OpenDialog1.FileName);
    if (!comandos.recusa.isEmpty()) {
        ListaSql.clear();
        ui::ShowMessage(comandos.recusa);
        return;
    }
    ListaSql = std::move(comandos.linhas);
    // Each line is asked in turn; No ends the list there.
    qsizetype confirmadas = ListaSql.size();
    for (qsizetype i = 0; i < ListaSql.size(); ++i) {
        if (ListaSql[i].trimmed().isEmpty()) continue;
        if (!Rotinasgerais::Pergunta(ListaSql[i])) {
            confirmadas = i;
            break;
        }
    }
    const QStringList linhas = ListaSql.mid(0, confirmadas);
    if (std::all_of(linhas.cbegin(), linhas.cend(), [](const QString& l) { return l.trimmed().isEmpty(); })) return;
    // A run killed after a change of structure is said at the next one.
    if (Rotinasfirebird::ExecutaScriptRetomavel(
            dm.ibsql(), Rotinasfirebird::IdentificaScript(QStringLiteral("arquivo ") + dm.OpenDialog1.FileName, linhas),
            linhas) < 0)
        return;
    if (!comandos.aviso.isEmpty())
        ui::ShowMessage(QString::number(linhas.size()) + QStringLiteral(" comando(s) executado(s)\n") + comandos.aviso);
}

void TFrCadastros2::DBGrid80DblClick() {
    if (LinhaAtual(DBGrid80)) done(1);
}

void TFrCadastros2::BitBtn144Click() { PaginaReceitas->BotaoRetorna->click(); }

void TFrCadastros2::RadioGroup1Click() { AbreCadReceitasEstaduais(QString()); }

void TFrCadastros2::Button182Click() { AberturaConfigEmp()(); }

void TFrCadastros2::Button181Click() { PaginaReceitasZuf->PreparaTela(QString()); }

void TFrCadastros2::BitBtn147Click() { PaginaReceitasZuf->BotaoRetorna->click(); }

void TFrCadastros2::Button183Click() {
    fb::Query* origem = DBGrid81->dataSource() ? DBGrid81->DataSet() : nullptr;
    if (!origem || !origem->Active()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    ListaValores.clear();
    if (!Rotinasgerais::Pergunta(QStringLiteral("transporta os registros abaixo para a tabela Receitas Estaduais Ostrena")))
        return;
    // Checked row by row against the register, written together.
    ListaValores = registros::TransfereReceitasZuf(Modulo(), *origem);

    PaginaReceitasZuf->Libera();
    ReabreCadReceitasEstaduais(QString());
    if (!ListaValores.isEmpty()) ui::ShowMessage(ListaValores.join(QLatin1Char('\n')));
    ui::ShowMessage(QStringLiteral("Operação Concluída"));
}
