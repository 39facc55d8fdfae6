// Pages 1, 6, 8, 9, 10 and 11 of the second query window: entry and exit
// items grouped by CFOP and CST, products without group, payments of entry
// notes, the texts about the audit in hand, the current service, the
// unit-conversion history and the DAEs per year and revenue code.

#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "registers/Triagemcadastrosemp.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;

namespace {

// The order of these texts is a code: AbreItensEntTotaisPorCfop and AbreItensSaiTotaisPorCfop test
// the marked position, 1 for CST, 2 for CFOP and CST, and anything else for CFOP. A new type has
// to be added at the end and handled in both methods.
const QStringList kTiposConsulta{QStringLiteral("Totais por CFOP"), QStringLiteral("Totais por CST"),
                                 QStringLiteral("Totais por CFOP e CST")};

QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    // Wraps long paragraphs, such as those of the summons letter, on the screen only. No line
    // breaks are added to the text itself, so a copied paragraph stays in one piece.
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return m;
}

}  // namespace

// Builds page 1 as two halves side by side, entries and exits, each with its own radio group and
// grid. The halves are independent: changing the type on one side reloads that side alone.
void TFrConsultas2::ConstroiItensAgrupados() {
    PageControlTab1 = SubPaginas(TabSheet(1), "PageControlTab1");
    TabSheet1_1 = NovaPagina(PageControlTab1, "TabSheet1_1", QStringLiteral("ÍTENS AGRUPADOS"));
    auto* l = new QVBoxLayout(TabSheet1_1);
    l->addWidget(Titulo(TabSheet1_1, QStringLiteral("ÍTENS AGRUPADOS POR CFOP / CST")));
    BitBtn1 = Botao(TabSheet1_1, "BitBtn1", QStringLiteral("&Retorna"));
    l->addLayout(Linha({BitBtn1}));
    auto* divisor = new QSplitter(Qt::Horizontal, TabSheet1_1);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    // Builds one half of the splitter. The last three parameters are references to window members,
    // which is how the two calls below fill different radio groups, button lists and grids.
    const auto lado = [&](const QString& titulo, const char* grupo, const char* grade, QGroupBox*& radio,
                          std::vector<QRadioButton*>& botoes, ui::DBGrid*& g) {
        auto* w = new QWidget(divisor);
        auto* wl = new QVBoxLayout(w);
        wl->addWidget(Titulo(w, titulo));
        // Position 0 starts marked, so the first load of either side is the totals by CFOP.
        radio = GrupoRadio(w, grupo, QStringLiteral(" Tipo de Consulta "), kTiposConsulta, 0, botoes);
        wl->addWidget(radio);
        g = Grade(w, grade);
        wl->addWidget(g, 1);
        divisor->addWidget(w);
    };
    lado(QStringLiteral("ÍTENS DE ENTRADA AGRUPADOS"), "RadioGroup1", "DBGrid1", RadioGroup1, Radios1, DBGrid1);
    lado(QStringLiteral("ÍTENS DE SAÍDA AGRUPADOS"), "RadioGroup2", "DBGrid2", RadioGroup2, Radios2, DBGrid2);
    l->addWidget(divisor, 1);
    // One handler serves the three buttons because the fill asks which one is marked. clicked is
    // used rather than toggled: a change of choice toggles two buttons and would run the query
    // twice. Clicking the button already marked does reload the grid.
    for (QRadioButton* r : Radios1)
        connect(r, &QRadioButton::clicked, this,
                [this] { janela::Protege([this] { AbreItensEntTotaisPorCfop(QString()); }); });
    for (QRadioButton* r : Radios2)
        connect(r, &QRadioButton::clicked, this,
                [this] { janela::Protege([this] { AbreItensSaiTotaisPorCfop(QString()); }); });
}

void TFrConsultas2::ConstroiProdutos() {
    QWidget* p = TabSheet(6);
    auto* l = new QVBoxLayout(p);
    l->addWidget(Titulo(p, QStringLiteral("PRODUTOS SEM GRUPOS")));
    BitBtn32 = Botao(p, "BitBtn32", QStringLiteral("&Retorna"));
    BitBtn38 = Botao(p, "BitBtn38", QStringLiteral("Agrupar Produtos"));
    BitBtn33 = Botao(p, "BitBtn33", QStringLiteral("Exporta Excel"));
    BitBtn34 = Botao(p, "BitBtn34", QStringLiteral("Imprime"));
    // Export and print have no behaviour.
    for (QPushButton* b : {BitBtn33, BitBtn34}) SemAcao(b);
    connect(BitBtn38, &QPushButton::clicked, this, [this] { janela::Protege([this] { BitBtn38Click(); }); });
    CheckBox4 = new QCheckBox(QStringLiteral("Somente Sem Grupos"), p);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    // Marked from the start, so the first listing is restricted to products without group.
    // setChecked does not emit clicked, so no query runs while the page is being built.
    CheckBox4->setChecked(true);
    l->addLayout(Linha({BitBtn32, CheckBox4, BitBtn38, BitBtn33, BitBtn34}));
    DBGrid14 = Grade(p, "DBGrid14");
    // BitBtn38Click gives one group to several products at a time, which needs more than one row
    // selected in this grid.
    DBGrid14->setMultiSelect(true);
    l->addWidget(DBGrid14, 1);
    connect(CheckBox4, &QCheckBox::clicked, this,
            [this] { janela::Protege([this] { AbreProdutosSemGrupos(QString()); }); });
}

void TFrConsultas2::ConstroiPagamentosTextos() {
    PageControlTab8 = SubPaginas(TabSheet(8), "PageControlTab8");
    // Describes one payment sub-page: the object names as text, then the addresses of the members
    // that receive page, grid and return button. The rows below are matched to the fields by
    // position, so both have to change together.
    struct Lista {
        const char* pagina;
        const char* titulo;
        const char* grade;
        const char* retorna;
        const char* exporta;
        const char* imprime;
        QWidget** sub;
        ui::DBGrid** g;
        QPushButton** b;
    };
    const Lista listas[] = {
        {"TabSheet8_1", "PAGAMENTOS A VISTA DE NOTAS DE ENTRADA", "DBGrid16", "BitBtn39", "BitBtn40", "BitBtn41",
         &TabSheet8_1, &DBGrid16, &BitBtn39},
        {"TabSheet8_2", "PARCELAMENTO DE NOTAS DE ENTRADA", "DBGrid17", "BitBtn42", "BitBtn43", "BitBtn44",
         &TabSheet8_2, &DBGrid17, &BitBtn42},
        {"TabSheet8_3", "PAGAMENTO DE PARCELAS DE NOTAS DE ENTRADA", "DBGrid18", "BitBtn45", "BitBtn46", "BitBtn47",
         &TabSheet8_3, &DBGrid18, &BitBtn45},
    };
    // The export and print buttons stay local because nothing else in the window refers to them;
    // their parent s owns them. Only the page, the grid and the return button are kept in members.
    for (const Lista& x : listas) {
        QWidget* s = NovaPagina(PageControlTab8, x.pagina, QString::fromUtf8(x.titulo));
        *x.sub = s;
        auto* l = new QVBoxLayout(s);
        l->addWidget(Titulo(s, QString::fromUtf8(x.titulo)));
        *x.b = Botao(s, x.retorna, QStringLiteral("&Retorna"));
        QPushButton* exporta = Botao(s, x.exporta, QStringLiteral("Exporta Excel"));
        QPushButton* imprime = Botao(s, x.imprime, QStringLiteral("Imprime"));
        SemAcao(exporta);
        SemAcao(imprime);
        l->addLayout(Linha({*x.b, exporta, imprime}));
        *x.g = Grade(s, x.grade);
        l->addWidget(*x.g, 1);
    }

    TabSheet8_4 = NovaPagina(PageControlTab8, "TabSheet8_4", QStringLiteral("TEXTOS"));
    auto* l = new QVBoxLayout(TabSheet8_4);
    l->addWidget(Titulo(TabSheet8_4,
                        QStringLiteral("TEXTO DADOS DA EMPRESA/ESTABELECIMENTO/EXERCÍCIO PARA TEXTOS EXTERNOS")));
    BitBtn48 = Botao(TabSheet8_4, "BitBtn48", QStringLiteral("&Retorna"));
    Button3 = Botao(TabSheet8_4, "Button3", QStringLiteral("Dados Gerais"));
    Button4 = Botao(TabSheet8_4, "Button4", QStringLiteral("Carta Intima"));
    Button9 = Botao(TabSheet8_4, "Button9", QStringLiteral("Nomes Arquivos Relatórios PDF"));
    Button20 = Botao(TabSheet8_4, "Button20", QStringLiteral("Texto para PAF"));
    QPushButton* exporta = Botao(TabSheet8_4, "BitBtn49", QStringLiteral("Exporta Excel"));
    QPushButton* imprime = Botao(TabSheet8_4, "BitBtn50", QStringLiteral("Imprime"));
    SemAcao(exporta);
    SemAcao(imprime);
    l->addLayout(Linha({BitBtn48, Button3, Button4, Button9, Button20, exporta, imprime}));
    Memo2 = Memo(TabSheet8_4, "Memo2");
    l->addWidget(Memo2, 1);
    // Each of these buttons replaces the whole content of Memo2, so one text is shown at a time
    // and anything typed into the memo is lost at the next click.
    AoClicar(this, Button3, [this] { TextoDadosGerais(); });
    AoClicar(this, Button4, [this] { TextoCartaIntima(); });
    AoClicar(this, Button9, [this] { TextoNomesArqRelatorios(); });
    AoClicar(this, Button20, [this] {
        Memo2->clear();
        Memo2->setPlainText(QStringLiteral("TEXTO PARA PAF\n\nrotina a concluir"));
    });
}

void TFrConsultas2::ConstroiServicoDaes() {
    {
        QWidget* p = TabSheet(9);
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(p, QStringLiteral("IDENTIFICA SERVIÇO ATUAL")));
        BitBtn51 = Botao(p, "BitBtn51", QStringLiteral("&Retorna"));
        l->addLayout(Linha({BitBtn51}));
        Memo1 = Memo(p, "Memo1");
        l->addWidget(Memo1, 1);
    }
    {
        QWidget* p = TabSheet(10);
        auto* l = new QVBoxLayout(p);
        l->addWidget(Titulo(
            p, QStringLiteral("CONSULTA HISTORICO DE CONVERSÃO DE UNIDADES DE PRODUTOS NOS MOVIMENTOS")));
        BitBtn52 = Botao(p, "BitBtn52", QStringLiteral("&Retorna"));
        l->addLayout(Linha({BitBtn52}));
        DBGrid20 = Grade(p, "DBGrid20");
        l->addWidget(DBGrid20, 1);
    }
    PageControlTab11 = SubPaginas(TabSheet(11), "PageControlTab11");
    TabSheet11_1 = NovaPagina(PageControlTab11, "TabSheet11_1", QStringLiteral("TOTAL POR RECEITA"));
    NovaPagina(PageControlTab11, "TabSheet11_2", QString());
    NovaPagina(PageControlTab11, "TabSheet11_3", QString());
    auto* l = new QVBoxLayout(TabSheet11_1);
    l->addWidget(Titulo(TabSheet11_1, QStringLiteral("CONSULTA DAES EMPRESA/EXERCÍCIO")));
    l->addWidget(Titulo(TabSheet11_1, QStringLiteral("TOTAL POR RECEITA")));
    BitBtn53 = Botao(TabSheet11_1, "BitBtn53", QStringLiteral("&Retorna"));
    BitBtn54 = Botao(TabSheet11_1, "BitBtn54", QStringLiteral("Exporta Excel"));
    BitBtn55 = Botao(TabSheet11_1, "BitBtn55", QStringLiteral("Imprime"));
    auto* anos = new QGroupBox(QStringLiteral(" ANO "), TabSheet11_1);
    auto* al = new QHBoxLayout(anos);
    ComboBox1 = new QComboBox(anos);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The word ANO is only the title of the surrounding box, not a label tied to the combo, so the
    // name is given to assistive tools here.
    ComboBox1->setAccessibleName(QStringLiteral("ANO"));
    al->addWidget(ComboBox1);
    l->addLayout(Linha({BitBtn53, anos, BitBtn54, BitBtn55}));
    DBGrid21 = Grade(TabSheet11_1, "DBGrid21");
    l->addWidget(DBGrid21, 1);
    AoClicar(this, BitBtn54, [] { Geralbrevanton::RotinaEmElaboracao(); });
    AoClicar(this, BitBtn55, [] { Geralbrevanton::RotinaEmElaboracao(); });
    // Also emitted when code changes the selection, not just the user, so filling the list of
    // years can trigger this query as well.
    connect(ComboBox1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { janela::Protege([this] { AbreDaesPorReceita(QString()); }); });
}

// ================================================================= entries

int TFrConsultas2::MostraItensAgrupCfopCst() {
    return Exibe(
        [this] {
            // Both sides are loaded before the user sees the page, each with the type marked in
            // its own radio group. The marks are not reset here, so a reused window opens with the
            // types chosen last.
            AbreItensEntTotaisPorCfop(QString());
            AbreItensSaiTotaisPorCfop(QString());
        },
        {DBGrid1});
}

int TFrConsultas2::MostraProdutosSemGrupos() {
    return Exibe([this] { AbreProdutosSemGrupos(QString()); });
}

int TFrConsultas2::MostraPgtosAvistaNotEnt() {
    return Exibe([this] { AbrePgtosAvistaNotEnt(QString()); });
}

int TFrConsultas2::MostraParcelamentosNotEnt() {
    return Exibe([this] { AbreParcelamentosNotEnt(QString()); });
}

int TFrConsultas2::MostraPgtosParcelasNotEnt() {
    return Exibe([this] { AbrePgtosParcelasNotEnt(QString()); });
}

int TFrConsultas2::MostraDadosEmpresa() {
    return Exibe([this] {
        // The text methods only fill the memo and bring no page forward, unlike the Abre methods,
        // which end by showing their own page. The page therefore has to be shown here.
        TextoDadosGerais();
        Mostra(TabSheet(8), TabSheet8_4);
    });
}

int TFrConsultas2::MostraServicoAtual() {
    return Exibe([this] {
        QStringList linhas;
        // The record describes itself by appending its lines to the list. The memo is replaced in
        // one go, so opening the page again shows the current service and not an addition to the
        // old text.
        servico.Descreve(linhas);
        Memo1->setPlainText(text::TextoParaJanela(linhas));
        Mostra(TabSheet(9));
    });
}

int TFrConsultas2::MostraHistConvUnidades() {
    return Exibe([this] { AbreHistConvUnidades(QString()); });
}

int TFrConsultas2::MostraDaesPorReceita() {
    return Exibe([this] {
        // The years have to be in the combo first, because AbreDaesPorReceita takes its range from
        // the items. With an empty combo both ends of the range would be empty.
        PreencheAnos(ComboBox1, QString());
        AbreDaesPorReceita(QString());
    });
}

// ========================================================= fill operations

void TFrConsultas2::AbreItensEntTotaisPorCfop(const QString& ordem) {
    // The marked type picks the query: 1 groups by CST, 2 by CFOP and CST, and the remaining case
    // by CFOP. Despite the method's name, all three groupings pass here, and the exit side below
    // follows the same rule.
    const int tipo = ItemMarcado(Radios1);
    Carrega(DBGrid1, 300, [&] {
        Tdmarquivos& dm = Dm();
        return tipo == 1 ? dm.Aud_ItensEntAgrupCst(ordem)
                         : tipo == 2 ? dm.Aud_ItensEntAgrupCfopCst(ordem) : dm.Aud_ItensEntAgrupCfop(ordem);
    });
    Mostra(TabSheet(1), TabSheet1_1);
}

void TFrConsultas2::AbreItensSaiTotaisPorCfop(const QString& ordem) {
    const int tipo = ItemMarcado(Radios2);
    Carrega(DBGrid2, 300, [&] {
        Tdmarquivos& dm = Dm();
        return tipo == 1 ? dm.Aud_ItensSaiAgrupCst(ordem)
                         : tipo == 2 ? dm.Aud_ItensSaiAgrupCfopCst(ordem) : dm.Aud_ItensSaiAgrupCfop(ordem);
    });
    Mostra(TabSheet(1), TabSheet1_1);
}

void TFrConsultas2::AbreProdutosSemGrupos(const QString& ordem) {
    // An explicit order wins; an empty one falls back to the window's OrdemProdutosSemGrupos. The
    // check box and the reload after a group assignment both pass an empty text, so they list in
    // that same order.
    const QString o = ordem.isEmpty() ? OrdemProdutosSemGrupos : ordem;
    const bool somente = CheckBox4->isChecked();
    Carrega(DBGrid14, 200, [&] { return Dm().Aud_ProdsSemGrupos(somente, o); });
    Mostra(TabSheet(6));
}

// Gives one sub group to the selected products. The keys are collected first, then the group is
// chosen, then the user confirms; leaving at any of these steps writes nothing. Only after that
// does the update run and the grid reload.
void TFrConsultas2::BitBtn38Click() {
    QStringList chaves;
    // A grid with no query loaded has no data source to read CODIGO from. The list then stays
    // empty and the user gets the same message as when no row is selected.
    if (DBGrid14->dataSource()) Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid14, QStringLiteral("CODIGO"), chaves);
    if (chaves.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const int grupo = MostraGruposProdutosCad();
    // 0 stands for no group chosen and ends the operation before the question is asked.
    if (grupo == 0) return;
    // Shows exactly what will be written: with group 12 and products 5 and 9 it asks "atribui o
    // sub sub grupo (12) aos produtos códigos 5, 9".
    if (!Rotinasgerais::Pergunta(QStringLiteral("atribui o sub sub grupo (") + QString::number(grupo) +
                                 QStringLiteral(") aos produtos códigos ") + chaves.join(QStringLiteral(", "))))
        return;
    // A template, not yet a complete statement: MarcaChaves stands inside the IN list where the
    // product codes belong. The group goes in as a number formatted from an int, so it needs no
    // quoting. The marker has to stay in the text for AplicaListaChavesEmBlocos to have a place
    // for the keys.
    Lista1 = {QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPROD, QStringLiteral("SET"),
              QStringLiteral("COD_SUBGRUPO = ") + QString::number(grupo),
              QStringLiteral("WHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves + QStringLiteral(" )")};
    Tdmarquivos& dm = Dm();
    // The whole key list is applied within a single Unidade call, however many blocks it is split
    // into. Moving the call inside a loop over the keys would break the update into separate
    // units.
    dm.Unidade([&] {
        Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), Lista1.join(QLatin1Char('\n')), chaves);
    });
    // The grid still holds the rows read before the update, so it is queried again to show the new
    // state.
    AbreProdutosSemGrupos(QString());
}

void TFrConsultas2::AbrePgtosAvistaNotEnt(const QString& ordem) {
    Carrega(DBGrid16, 200, [&] { return Dm().AudPgtoAvistaNotEnt(ordem); });
    Mostra(TabSheet(8), TabSheet8_1);
}

void TFrConsultas2::AbreParcelamentosNotEnt(const QString& ordem) {
    Carrega(DBGrid17, 200, [&] { return Dm().AudParcelNotEnt(ordem); });
    Mostra(TabSheet(8), TabSheet8_2);
}

void TFrConsultas2::AbrePgtosParcelasNotEnt(const QString& ordem) {
    Carrega(DBGrid18, 200, [&] { return Dm().AudPgtoPrincParcelNotEnt(QString(), ordem); });
    Mostra(TabSheet(8), TabSheet8_3);
}

void TFrConsultas2::AbreHistConvUnidades(const QString& ordem) {
    Carrega(DBGrid20, 300, [&] { return Dm().AudHistoricoConvUnidProds(ordem); });
    Mostra(TabSheet(10));
}

void TFrConsultas2::AbreDaesPorReceita(const QString& ordem) {
    // "SELECIONE O ANO" (or nothing): from the first exercise year to the
    // last; otherwise the chosen year alone.
    QString ini, fim;
    // Item 0 is the heading and the years follow in ascending order. With the heading, 2019, 2020
    // and 2021 in the list, position 2 gives 2020 to 2020, while position 0 or no selection gives
    // 2019 to 2021.
    const int i = ComboBox1->currentIndex();
    if (i > 0) {
        ini = fim = ComboBox1->currentText();
    } else if (ComboBox1->count() > 1) {
        // Reading item 1 needs at least two entries. With only the heading, or with an empty
        // combo, both ends stay empty and are passed on that way.
        ini = ComboBox1->itemText(1);
        fim = ComboBox1->itemText(ComboBox1->count() - 1);
    }
    Carrega(DBGrid21, 300, [&] { return Dm().DaesEmpAgrupaAno(ini, fim, ordem); });
    Mostra(TabSheet(11), TabSheet11_1);
}

// =================================================================== texts

void TFrConsultas2::TextoDadosGerais() {
    // The text is gathered in a local list, to which each record of the service appends its own
    // lines, and reaches the memo only at the end. The order of the calls is therefore the order
    // of the sections, and an exception halfway leaves the previous text on the screen.
    QStringList l;
    l << QStringLiteral("------------ DADOS DA EMPRESA --------------------");
    servico.Empresa.Descreve(l);
    l << QString();
    l << QStringLiteral("--------- DADOS DOS ESTABELECIMENTOS -------------");
    servico.Estab.Descreve(l);
    l << QStringLiteral("ENDEREÇO COMPLETO: ") + servico.Estab.TextoEndereco();
    l << QString();
    l << QStringLiteral("------------ DADOS DOS EXERCÍCIOS ----------------");
    // Lista2 belongs to the window and is also used by TextoNomesArqRelatorios, so it is emptied
    // first to keep lines of an earlier text out of this one.
    Lista2.clear();
    Dm().PreenchePeriodoAnosDescricao(Lista2);
    l << Lista2;
    l << QString();
    l << QStringLiteral("---------------- EXERCICIO DE ABERTURA DO BANCO DE DADOS  -----------------");
    servico.Exerc.Descreve(l);
    l << QString();
    Memo2->setPlainText(text::TextoParaJanela(l));
}

void TFrConsultas2::TextoCartaIntima() {
    // The office, its city and the signer are those of the session; the
    // date is today's.
    const TInfOrgao& orgao = OrgaoAtual;
    const TInfUsuario& usuario = UsuarioAtual;
    // The office named for summonses takes precedence; when that field is empty, QUZ of the same
    // record is printed instead, so the addressee line does not end after "DA".
    const QString reparticao = orgao.REPART_INTIMA.isEmpty() ? orgao.QUZ : orgao.REPART_INTIMA;
    // The locale is fixed so that the month comes out in Portuguese whatever language the computer
    // is set to.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QStringList l;
    // Function and office are put in capitals to match the rest of the salutation.
    // QString::toUpper also converts accented letters, so "ã" becomes "Ã".
    l << QStringLiteral("ILMO(A). SR(A). ") + orgao.TITULAR_FUNCAO.toUpper() + QStringLiteral(" DA ") +
             reparticao.toUpper();
    // These empty lines are the vertical spacing of the letter, since plain text has no other way
    // to set it. Six follow the salutation and four the reference line.
    for (int i = 0; i < 6; ++i) l << QString();
    l << QStringLiteral("REF.: Intimação Auto de Infração / Notificação Fiscal");
    for (int i = 0; i < 4; ++i) l << QString();
    // Everything up to "pessoal." is joined into one list entry, so it forms a single paragraph
    // that the memo wraps. The company comes from servico.Empresa, while the address is that of
    // the establishment, servico.Estab.
    l << QStringLiteral("Tendo em vista não ter encontrado, em reiteradas tentativas,  o responsável pela empresa ") +
             servico.Empresa.nome + QStringLiteral(", CNPJ ") + servico.Empresa.cnpj_matriz +
             QStringLiteral(", estabelecida à ") + servico.Estab.TextoEndereco() + QStringLiteral(", ") +
             QStringLiteral("venho anexar ao presente processo a solicitação de que o ciencia do procedimento fiscal "
                            "relativo ao presente processo seja feita por intimação desta inspetoria, ") +
             QStringLiteral("via Aviso de Recebimento dos Correios ou por intimação pessoal.");
    l << QString() << QStringLiteral("NESTES TERMOS,") << QStringLiteral("PEDE DEFERIMENTO.") << QString();
    // The quotes mark "de" as literal text; unquoted, its "d" would be read as the day number. 7
    // March 2024 is written "7 de março de 2024", with no leading zero on the day.
    l << orgao.CIDADE + QStringLiteral(", ") + br.toString(QDate::currentDate(), QStringLiteral("d 'de' MMMM 'de' yyyy"));
    l << QString() << QString();
    // A rule of 44 underscores on which to sign, with the name and registration of the session's
    // user directly below it.
    l << QString(44, QLatin1Char('_'));
    l << usuario.NOME;
    l << QStringLiteral("Cadastro: ") + usuario.CADASTRO;
    Memo2->setPlainText(text::TextoParaJanela(l));
}

void TFrConsultas2::TextoNomesArqRelatorios() {
    // The years have to be loaded first because they are the input for the file names. Both lists
    // are shared members, so each is emptied before use. The memo shows the text returned by
    // NomesArqRelatAntAnos, not the content of Lista2.
    Lista3.clear();
    Dm().PreenchePeriodoAnos(Lista3);
    Lista2.clear();
    const QString texto = NomesArqRelatAntAnos(Lista2, Lista3);
    Memo2->setPlainText(text::TextoParaJanela(texto));
}
