// Page 5 of the second query window, right half of its first sub-page: the
// NCM-to-MVA association table and the groups not dealt with yet.

#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_AssocDetalhe.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfNcm.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "mva/TFrConsultas4.h"
#include "records/TInfServico.h"
#include "records/TParAgruNcmMva.h"
#include "records/TTabAssocNcmMva.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

// Lets the user decide, group by group, which MVA code goes to the entry items of one NCM, CFOP,
// CST and year. A decision loads the current grid row into Atual, and two builders turn a copy of
// it into an UPDATE of the items and an UPDATE of the association rows. Both run in one unit of
// work, after which the grouped grid and then this one are filled again. PASSOU records the
// outcome: 1 for a chosen code, 2 for a group marked not to anticipate, 3 for a group without
// code, null while it is open.
QString Literal(const QString& t) { return Rotinasgerais::TrataStringFirebird(t); }

// A text condition of a group: an empty (or blank) value is the group
// without one.
QString Condicao(const QString& coluna, const QString& valor) { return Rotinasgerais::IgualOuNulo(coluna, valor); }

// The number of association rows already dealt with.
int LinhasDefinidas() {
    fb::Query q(*Dm().db(), Dm().tr());
    // A row counts as decided as soon as PASSOU holds a value, whichever it is, so groups marked 2
    // or 3 are protected by the question in CriaTabelaAssociacao just like those with a code.
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + AUD_ENT105_AGRU_NCM2 + QStringLiteral(" WHERE PASSOU IS NOT NULL"));
    q.Open();
    // COUNT without GROUP BY returns exactly one row, even for an empty table, so the field can be
    // read without testing Eof.
    return int(q.Fields(0).AsInt64());
}

}  // namespace

// The grouped half must be fully built before this runs: the panel is a child of its TabSheet5_1,
// the list page is added to its PageControlTab5, and metades is the layout that already holds its
// grid. The window is the QObject parent and so owns this object.
AssociacaoNcmMva::AssociacaoNcmMva(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada, QHBoxLayout* metades)
    : QObject(janela), Janela(janela), Agrupada(agrupada) {
    QWidget* pai = agrupada->TabSheet5_1;
    Panel57 = new QWidget(pai);
    Panel57->setObjectName(QStringLiteral("Panel57"));
    auto* l = new QVBoxLayout(Panel57);
    l->addWidget(Titulo(Panel57, QStringLiteral("Tabela de NCMs das Entradas que são da antecipação total")));
    l->addWidget(Titulo(Panel57, QStringLiteral("ATENÇÃO: É imprecindível que tenha importado as tabelas MVAs de todos os anos")));

    Button42 = Botao(Panel57, "Button42", QStringLiteral("Abrir"));
    Button43 = Botao(Panel57, "Button43", QStringLiteral("Criar"));
    Button65 = Botao(Panel57, "Button65", QStringLiteral("Exporta Planilha"));
    Button81 = Botao(Panel57, "Button81", QStringLiteral("Ainda não definid"));
    Button88 = Botao(Panel57, "Button88", QStringLiteral("Ainda N/Definid"));
    CheckBox20 = Caixa(Panel57, "CheckBox20", QStringLiteral("Ainda NÃO definido"), false);
    Button44 = Botao(Panel57, "Button44", QStringLiteral("Busca MV&A"));
    Button60 = Botao(Panel57, "Button60", QStringLiteral("Sem COD_MVA"));
    // Starts checked, so "Busca MV&A" looks up by date unless the user clears it; the box is read
    // at each click.
    CheckBox13 = Caixa(Panel57, "CheckBox13", QStringLiteral("Inclui Data"), true);
    CheckBox15 = Caixa(Panel57, "CheckBox15", QStringLiteral("Exibe Resumo"), false);
    Button49 = Botao(Panel57, "Button49", QStringLiteral("Exibe NCM"));
    Button53 = Botao(Panel57, "Button53", QStringLiteral("Exibe MVA"));
    Button52 = Botao(Panel57, "Button52", QStringLiteral("Busca MVA 2"));
    Button57 = Botao(Panel57, "Button57", QStringLiteral("NCMs Aplicação"));
    Button58 = Botao(Panel57, "Button58", QStringLiteral("MVAs Empresa"));
    Button96 = Botao(Panel57, "Button96", QStringLiteral("MVAs Empresa 2"));
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(Grupo(Panel57, QStringLiteral(" Tabela Abaixo "),
                            {Button42, Button43, Button65, Button81, Button88, CheckBox20}));
    grupos->addWidget(Grupo(Panel57, QStringLiteral(" Obtem MVA "), {Button44, Button60, CheckBox13, CheckBox15}));
    l->addLayout(grupos);
    l->addWidget(Grupo(Panel57, QStringLiteral(" CONSULTAS "), {Button49, Button53, Button52, Button57, Button58, Button96}));
    DBGrid40 = Grade(Panel57, "DBGrid40");
    l->addWidget(DBGrid40, 1);
    // The stretch of 1 equals the one given to DBGrid12 in the same layout, which is what makes
    // the two halves equally wide.
    metades->addWidget(Panel57, 1);

    TabSheet5_7 = NovaPagina(agrupada->PageControlTab5, "TabSheet5_7", QStringLiteral("Ainda não definidos"));
    auto* l7 = new QVBoxLayout(TabSheet5_7);
    l7->addWidget(Titulo(TabSheet5_7, QStringLiteral("AINDA NÃO DEFINIDOS")));
    l7->addWidget(Titulo(TabSheet5_7, QStringLiteral("CONSULTA AGRUPADA DE NCM,CFOP,CST e MVA")));
    BitBtn103 = Botao(TabSheet5_7, "BitBtn103", QStringLiteral("&Retorna"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(BitBtn103);
    topo->addStretch(1);
    l7->addLayout(topo);
    DBGrid54 = Grade(TabSheet5_7, "DBGrid54");
    l7->addWidget(DBGrid54, 1);

    // The application's NCM structure for a choice, its levels shown. "Ainda
    // não definid" is the grouping test page's (TFrConsultas2_TesteAgrup).
    // The company's MVA tables: a sub-item, or any item, chosen there is
    // shown in summary.
    AoClicar(this, Button57, [] {
        const TInfNcm ncm = FrConsultaAplJanela().SelecionaNcm();
        if (ncm.Localizado()) ncm.ExibeEstrutura();
    });
    AoClicar(this, Button58, [] {
        const TInfMva mva = JanelaSobDemanda(FrConsultas4).SelecionaMva();
        if (mva.Ok()) mva.MostraResumo();
    });
    AoClicar(this, Button96, [] {
        const TInfMva mva = JanelaSobDemanda(FrConsultas4).MostraItensMvaTodos();
        if (mva.Ok()) mva.MostraResumo();
    });
    AoClicar(this, Button44, [this] { BuscaMva(DBGrid40, CheckBox13->isChecked(), CheckBox15->isChecked()); });
    AoClicar(this, Button52, [this] { Button52Click(); });
    AoClicar(this, Button49, [this] { MostraEstruturaNcm(Campo(DBGrid40, "NCM")); });
    // Receives this object itself, so it is created after both grids and both pages exist.
    Detalhe = new DetalheAssocNcmMva(janela, agrupada, this);
    AoClicar(this, Button42, [this] { CsTabAssocNcmMva(QString()); });
    AoClicar(this, Button43, [this] { Button43Click(); });
    AoClicar(this, Button60, [this] { SemCodMvaAssociacao(); });
    AoClicar(this, Button88, [this] { CsAssocAindaNaoDefinidos(QString()); });
    // Without a current row an empty code is passed on, and MostraMvaPeloCodigo answers that with
    // its message about the empty code instead of running a query.
    AoClicar(this, Button53, [this] {
        fb::Query* q = LinhaAtual(DBGrid40);
        AtribuicaoMvaAgrupada::MostraMvaPeloCodigo(q ? q->FieldByName(QStringLiteral("COD_MVA")).AsString() : QString());
    });
}

// Fills the grid from the first row and brings its page to the front. AtualizaTabAssocNcmMva is
// the variant that keeps the user's place.
void AssociacaoNcmMva::CsTabAssocNcmMva(const QString& ordem) {
    const int filtro = CheckBox20->isChecked() ? 1 : 0;
    // The lambda holds ordem and filtro by reference, so it is valid only while this call lasts
    // and must not be kept for a later refill.
    Carrega(DBGrid40, 300, [&] { return Dm().CadReuneAgrupEntNcmMva(ordem, filtro); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(Agrupada->TabSheet5_1);
}

// Place, key and column are read before the refill, because CsTabAssocNcmMva loads the grid anew;
// the row pointer is fetched again afterwards for the same reason.
void AssociacaoNcmMva::AtualizaTabAssocNcmMva(const QString& ordem) {
    const int coluna = DBGrid40->SelectedIndex();
    fb::Query* q = LinhaAtual(DBGrid40);
    const int linha = q ? q->RecNo() : 0;
    // Rows of one NCM come in no fixed order: the row is found again by its
    // key, by its place only when it is gone.
    const QString chave = Campo(DBGrid40, "CODIGO");
    CsTabAssocNcmMva(ordem);
    q = LinhaAtual(DBGrid40);
    // The place is used when the key is empty or Locate fails, and is capped at the new row count:
    // if row 10 was current and 8 rows remain, row 8 becomes current. With the key found, Locate
    // has already moved the query and nothing more is done.
    if (q && !(chave.isEmpty() ? false : q->Locate(QStringLiteral("CODIGO"), chave)) && linha > 0)
        q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid40->setSelectedIndex(coluna);
}

void AssociacaoNcmMva::CsAssocAindaNaoDefinidos(const QString& ordem) {
    Carrega(DBGrid54, 300, [&] { return Dm().CodMvaAindaNaoDefinidoAgrNcm(ordem); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(TabSheet5_7);
}

void AssociacaoNcmMva::Button43Click() {
    // A false result has already been explained to the user or was the user's own refusal, so
    // nothing is reloaded or announced here.
    if (!CriaTabelaAssociacao()) return;
    CsTabAssocNcmMva(QString());
    ui::ShowMessage(QStringLiteral("criação realizada"));
}

bool AssociacaoNcmMva::CriaTabelaAssociacao() {
    // The returned text serves twice: empty means that no year of the MVA register is present and
    // stops the rebuild, otherwise it is shown to the user as it is.
    const QString anos = Dm().CsTestaExisteMvaEmpresa();
    if (anos.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Falta importar os Cadastros de MVA´s da empresa, que estão na") +
                        QLatin1Char('\n') + QStringLiteral(" pasta \"") +
                        QDir(Rotinasgerais::DiretorioAplicacao()).filePath(QStringLiteral("PreencheTabelas")) +
                        QLatin1Char('"'));
        return false;
    }
    ui::ShowMessage(anos);
    // A new table discards every decision taken on the former one.
    const int definidas = LinhasDefinidas();
    // The question appears only when there is something to lose; a table with no decided row is
    // rebuilt without asking.
    if (definidas > 0 &&
        !Rotinasgerais::Pergunta(QStringLiteral("a tabela tem ") + QString::number(definidas) +
                                 QStringLiteral(" linha(s) já definida(s) (código de MVA, sem código de MVA ou NÃO "
                                                "ANTECIPAR): serão descartadas e a tabela criada de novo. Confirma")))
        return false;
    // The groups are those of the detailed code grouping with every column,
    // whatever the grouped grid shows now.
    TParAgruNcmMva e;
    e.CodEstab = servico.Estab.CODIGO;
    e.IncluiAno = e.IncluiCfop = e.IncluiCst = e.IncluiMva = true;
    // The data source obtained here has to be given back through FechaQueryGenerico on both ways
    // out. CriaTabAssociaNcmComMva reads its rows, so it cannot be closed before that call ends.
    ui::DataSource* grupos = Dm().AudAgrupaNcmEnt2(e);
    try {
        Dm().CriaTabAssociaNcmComMva(*grupos->DataSet());
    } catch (...) {
        // Closes the grouping query and passes the same exception on, so the caller still learns
        // of the failure and does not report a finished rebuild.
        Dm().FechaQueryGenerico(grupos);
        throw;
    }
    Dm().FechaQueryGenerico(grupos);
    return true;
}

QStringList AssociacaoNcmMva::ComandoItensDoGrupo(const TTabAssocNcmMva& assoc, const QStringList& atribuicoes) {
    QStringList l;
    l << QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral(" X") << QStringLiteral("SET ") +
             atribuicoes.join(QStringLiteral(", "));
    l << QStringLiteral("WHERE EXISTS ( SELECT 1") << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A")
      << QStringLiteral("JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA")
      << QStringLiteral("JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE")
      << QStringLiteral("WHERE A.CODIGO = X.CODIGO")
      << QStringLiteral("AND B.CODIGOESTAB = ") + consulta::InteiroSql(servico.Estab.CODIGO)
      << QStringLiteral("AND UPPER( C.END_UF ) <> ") + Literal(SiglaEstadoSedeAud())
      << QStringLiteral("AND ") + Condicao(QStringLiteral("A.NCM"), assoc.NCM)
      << QStringLiteral("AND ") + Condicao(QStringLiteral("A.CFOP"), assoc.CFOP)
      << QStringLiteral("AND ") + Condicao(QStringLiteral("A.CST"), assoc.CST)
      << QStringLiteral("AND EXTRACT( YEAR FROM B.DATAENT_CONFIRM ) = ") + consulta::InteiroSql(assoc.ANO)
      << QStringLiteral(")");
    return l;
}

// COD_MVA is not part of the condition, so rows of the same group that differ only in their code
// all receive the decision. condicaoExtra is appended as a line of its own and must bring its own
// AND, as MarcaGrupoNaoAntecipar does with "AND PASSOU = 2".
QStringList AssociacaoNcmMva::ComandoLinhasDoGrupo(const TTabAssocNcmMva& assoc, const QStringList& atribuicoes,
                                                   const QString& condicaoExtra) {
    QStringList l;
    l << QStringLiteral("UPDATE ") + AUD_ENT105_AGRU_NCM2 << QStringLiteral("SET ") + atribuicoes.join(QStringLiteral(", "))
      << QStringLiteral("WHERE ") + Condicao(QStringLiteral("NCM"), assoc.NCM)
      << QStringLiteral("AND ") + Condicao(QStringLiteral("CFOP"), assoc.CFOP)
      << QStringLiteral("AND ") + Condicao(QStringLiteral("CST"), assoc.CST)
      << QStringLiteral("AND ANO      = ") + consulta::InteiroSql(assoc.ANO);
    if (!condicaoExtra.isEmpty()) l << condicaoExtra;
    return l;
}

// Writes code and PASSOU to the items; AtualizaAssociacao writes the same pair to the rows.
// Calling one without the other would leave items and table telling different things about the
// group.
void AssociacaoNcmMva::AtualizaItensPelaAssociacao(const TTabAssocNcmMva& assoc) {
    RodaSalvando(ComandoItensDoGrupo(assoc, {QStringLiteral("COD_MVA  = ") + consulta::InteiroSql(assoc.COD_MVA),
                                             QStringLiteral("PASSOU = ") + QString::number(assoc.PASSOU)}),
                 "ExecSQLSalvaAgruNcm_1.txt");
}

void AssociacaoNcmMva::AtualizaAssociacao(const TTabAssocNcmMva& assoc) {
    RodaSalvando(ComandoLinhasDoGrupo(assoc, {QStringLiteral("COD_MVA  = ") + consulta::InteiroSql(assoc.COD_MVA),
                                              QStringLiteral("PASSOU = ") + QString::number(assoc.PASSOU)}),
                 "ExecSQLSalvaAgruNcm_2.txt");
}

// NULL is written literally instead of taking assoc.COD_MVA, which SemCodMvaAssociacao does not
// reset after loading the row. Here file _1 holds the command of the rows and _2 that of the
// items, the reverse of the ExecSQLSalvaAgruNcm pair.
void AssociacaoNcmMva::LimpaMvaAssociacao(const TTabAssocNcmMva& assoc) {
    RodaSalvando(ComandoLinhasDoGrupo(
                     assoc, {QStringLiteral("COD_MVA  = NULL"), QStringLiteral("PASSOU  = ") + QString::number(assoc.PASSOU)}),
                 "ComandoSqlSemCodMva_1.txt");
}

void AssociacaoNcmMva::LimpaMvaItensAssociacao(const TTabAssocNcmMva& assoc) {
    RodaSalvando(ComandoItensDoGrupo(
                     assoc, {QStringLiteral("COD_MVA  = NULL"), QStringLiteral("PASSOU  = ") + QString::number(assoc.PASSOU)}),
                 "ComandoSqlSemCodMva_2.txt");
}

void AssociacaoNcmMva::RodaSalvando(const QStringList& linhas, const char* arquivo) {
    // Saved before it runs, so the text of a command that fails can still be read in the folder.
    consulta::SalvaTextoSql(linhas, Rotinasgerais::PastaExportaTxt(), QLatin1String(arquivo));
    Dm().ComandoNaUnidade(linhas);
}

void AssociacaoNcmMva::SemCodMvaAssociacao() {
    fb::Query* q = LinhaAtual(DBGrid40);
    if (!q || q->Eof()) return;
    // Loads the row itself, so it can be called straight from the button as well as from BuscaMva;
    // anything put into Atual before the call is replaced.
    Atual.CarregaDados(*q);
    Atual.PASSOU = 3;
    // The question and both commands work on this copy, so they name and change the same group
    // even if Atual is loaded again in between.
    const TTabAssocNcmMva assoc = Atual;
    if (!Rotinasgerais::Pergunta(QStringLiteral("não tem codigo de MVA para o ítem\n\nNCM: ") + assoc.NCM +
                                 QStringLiteral("\nEMIT_UF: ") + assoc.EMIT_UF + QStringLiteral("\nANO: ") + assoc.ANO +
                                 QStringLiteral("\nCFOP: ") + assoc.CFOP + QStringLiteral("\nCST: ") + assoc.CST))
        return;
    Dm().Unidade([&] {
        LimpaMvaAssociacao(assoc);
        LimpaMvaItensAssociacao(assoc);
    });
    // The refill of the left half puts it in code mode, whichever mode it showed. Both refills
    // come after the unit, so a failed decision leaves the grids as they were.
    Agrupada->AtualizaAgrupNcmCodMva(QString());
    AtualizaTabAssocNcmMva(QString());
}

bool AssociacaoNcmMva::FaltaDataEntConfirm() {
    // Any such item stops the caller, not just those of the chosen group. The year comparison in
    // ComandoItensDoGrupo cannot match an item without that date, so it would silently keep its
    // old code.
    if (Dm().ExisteItensSemDataEntConfirm() <= 0) return false;
    ui::ShowMessage(QStringLiteral("existem ítens de entradas sem DATA DE ENTRADA confirmada, o que compromete a "
                                   "atualização dos ítens de entradas"));
    ui::ShowMessage(QStringLiteral("Vá ao menu <FERRAMENTAS>, em seguida <CORRIGE INCONSISTÊNCIAS>.\n"
                                   "Em seguida clique no botão <Ref. ÍTENS DAS NOTAS DE ENTRADAS>, na sequência, clique "
                                   "em <Ìtens de entradas sem DATAENT_CONFIRM>\n"
                                   "Em seguida, clique no botão <Corrige>.\n"
                                   "Pronto, pode ir retornando até voltar à tela de auditoria e prosseguir na atribuição "
                                   "de COD_MVA ao agrupamento"));
    return true;
}

namespace {

TInfNcm NcmCompleto(const QString& ncm) {
    // The module is reached through a global pointer that may still be unset; a clear error is
    // raised instead of dereferencing null.
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não atribuído"));
    return dmarquivosapl->ObtemNcmCompleto(ncm);
}

}  // namespace

void AssociacaoNcmMva::MostraResumoBusca(const TInfMva& mva, const TTabAssocNcmMva& assoc, const QString& ncm) {
    const TInfNcm inf = NcmCompleto(ncm);
    QStringList l, parte;
    l << QStringLiteral("//--------------------DADOS MVA --------------------------");
    mva.DescreveEmLista(l);
    l << QString() << QStringLiteral("//--------------------DADOS NcmMva -----------------------");
    assoc.Descreve(parte);
    l << parte;
    l << QString() << QStringLiteral("//--------------------DADOS CadNcm -----------------------");
    inf.DescreveEstrutura(parte);
    l << parte;
    ui::ShowMessage(l.join(QLatin1Char('\n')));
}

void AssociacaoNcmMva::MostraEstruturaNcm(const QString& ncm) {
    const TInfNcm inf = NcmCompleto(ncm);
    if (inf.Localizado())
        inf.ExibeEstrutura();
    else
        ui::ShowMessage(QStringLiteral("NCM [") + ncm + QStringLiteral("] não localizado na tabela de subítens NCM"));
}

void AssociacaoNcmMva::BuscaMva(ui::DBGrid* grade, bool incluiData, bool exibeResumo) {
    fb::Query* q = LinhaAtual(grade);
    if (!q) return;
    const QString ncm = q->FieldByName(QStringLiteral("NCM")).AsString();
    // A row of year 2022 gives "01/01/2022"; with the option off the date is empty and the lookup
    // gets no date.
    const QString data = incluiData ? QStringLiteral("01/01/") + q->FieldByName(QStringLiteral("ANO")).AsString() : QString();
    Atual.CarregaDados(*q);
    // The whole group: no list of items chosen on the detail.
    Atual.FILTRO_IN.clear();
    const TInfMva mva = Consultas3().SelecionaMvaPeloNcm(data, Atual);
    // The order of the tests matters. An empty answer changes nothing, and "no code" and the two
    // marks must be settled before SubItem.CODIGO is read, since it is meaningful only for a
    // chosen sub-item.
    if (mva.Vazio()) return;
    if (mva.SemCodigoMva()) {
        SemCodMvaAssociacao();
        return;
    }
    // The two marks carry no sub-item.
    if (!mva.SubItem.Ok() || mva.SubItem.CODIGO <= 0) {
        // 0 sets the mark and 1 removes it; with any other value the answer carries no decision
        // and nothing is written.
        if (mva.MarcaAntecipar == 0 || mva.MarcaAntecipar == 1) MarcaGrupoNaoAntecipar(mva.MarcaAntecipar == 0);
        return;
    }
    // Has to stay above the next assignment, or the summary would show the new code as the group's
    // former one.
    if (exibeResumo) MostraResumoBusca(mva, Atual, ncm);
    Atual.COD_MVA = QString::number(mva.SubItem.CODIGO);
    Atual.PASSOU = 1;
    // Tested after the choice but before any write: stopping here leaves the new code in Atual
    // alone, and the tables untouched.
    if (FaltaDataEntConfirm()) return;
    GravaMvaAssociacao();
}

// Relies on the caller having put the group, the new COD_MVA and PASSOU into Atual. The copy keeps
// all three fixed for both commands.
void AssociacaoNcmMva::GravaMvaAssociacao() {
    const TTabAssocNcmMva assoc = Atual;
    Dm().Unidade([&] {
        AtualizaItensPelaAssociacao(assoc);
        AtualizaAssociacao(assoc);
    });
    Agrupada->AtualizaAgrupNcmCodMva(QString());
    AtualizaTabAssocNcmMva(QString());
}

void AssociacaoNcmMva::MarcaGrupoNaoAntecipar(bool marca) {
    const TTabAssocNcmMva assoc = Atual;
    Dm().Unidade([&] {
        if (marca) {
            // Marking also clears DEFINIDO_ANTEC on the items and leaves COD_MVA alone. These
            // commands go directly to ComandoNaUnidade, so no text file is saved for them.
            Dm().ComandoNaUnidade(
                ComandoItensDoGrupo(assoc, {QStringLiteral("NAO_ANTECIPAR = 'S'"), QStringLiteral("DEFINIDO_ANTEC = NULL")}));
            Dm().ComandoNaUnidade(ComandoLinhasDoGrupo(assoc, {QStringLiteral("PASSOU  = 2")}));
        } else {
            // Clearing the mark reaches all items of the group, whereas the rows are filtered: one
            // with PASSOU 2 becomes open again, one with 1 or 3 keeps its decision.
            Dm().ComandoNaUnidade(ComandoItensDoGrupo(assoc, {QStringLiteral("NAO_ANTECIPAR = 'N'")}));
            // Rows whose only decision was the mark are not dealt with any more.
            Dm().ComandoNaUnidade(ComandoLinhasDoGrupo(assoc, {QStringLiteral("PASSOU  = NULL")},
                                                       QStringLiteral("AND PASSOU = 2")));
        }
    });
    Agrupada->AtualizaAgrupNcmCodMva(QString());
    AtualizaTabAssocNcmMva(QString());
}

void AssociacaoNcmMva::Button52Click() {
    fb::Query* q = LinhaAtual(DBGrid40);
    if (!q) return;
    // Replaces what Atual held, just as BuscaMva does, and clears the item list so that the lookup
    // is for the whole group.
    Atual.CarregaDados(*q);
    Atual.FILTRO_IN.clear();
    // The date is given here whatever CheckBox13 says, unlike in "Busca MV&A".
    Consultas3().SelecionaMvaPeloNcm(QStringLiteral("01/01/") + q->FieldByName(QStringLiteral("ANO")).AsString(), Atual);
}
