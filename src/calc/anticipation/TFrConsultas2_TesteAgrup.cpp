// Page 5 of the second query window, sub-page TabSheet5_6: the groups
// computed straight from the entry items and the MVA decision for one group.

#include "calc/anticipation/TFrConsultas2_TesteAgrup.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/ModuloConsulta.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

QString Literal(const QString& t) { return Rotinasgerais::TrataStringFirebird(t); }

// A text key of a group: an empty (or blank) value is the group of the items
// without one.
QString Chave(const char* coluna, const QString& valor) {
    return Rotinasgerais::IgualOuNulo(QLatin1String(coluna), valor);
}

// The lines of a command, kept in the export folder as the file named.
void SalvaTexto(const QStringList& linhas, const QString& arquivo) {
    consulta::SalvaTextoSql(linhas, consulta::PastaDe(consulta::Pasta::ExportaTxt), arquivo);
}

// Whether some item of the establishment bought from other states lacks its
// base date but has the emission date the correction takes it from.
bool ExisteBaseCorrigivel(const QString& estab) {
    return Dm().Existe(consulta::OperacaoM(QStringLiteral("erro rotina TesteAgrupamentoNcm: ")), [&](QStringList& l) {
        l << QStringLiteral("SELECT FIRST 1 A.CODIGO FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
        l << QStringLiteral("WHERE A.DATABASE_ANTEC IS NULL AND A.DATAEMI IS NOT NULL");
        l << QStringLiteral("AND B.CODIGOESTAB = ") + consulta::InteiroSql(estab);
        l << QStringLiteral("AND UPPER( C.END_UF ) <> ") + Literal(SiglaEstadoSedeAud());
    });
}

}  // namespace

TesteAgrupamentoNcm::TesteAgrupamentoNcm(TFrConsultas2* janela, AtribuicaoMvaAgrupada* agrupada)
    : QObject(janela), Janela(janela), Agrupada(agrupada) {
    TabSheet5_6 = NovaPagina(agrupada->PageControlTab5, "TabSheet5_6", QStringLiteral("Teste novo modelo"));
    auto* l = new QVBoxLayout(TabSheet5_6);
    l->addWidget(Titulo(TabSheet5_6, QStringLiteral("TESTE NOVO MODELO POR CONSULTA SQL SOBRE TABELA ENT_ITENS")));
    l->addWidget(Titulo(TabSheet5_6, QStringLiteral("CONSULTA AGRUPADA DE NCM,CFOP,CST e MVA")));
    PageControlTab5_6 = NovasPaginas(TabSheet5_6, "PageControlTab5_6");
    l->addWidget(PageControlTab5_6, 1);
    TabSheet5_6_1 = NovaPagina(PageControlTab5_6, "TabSheet5_6_1", QStringLiteral("Agrupamento"));
    TabSheet5_6_2 = NovaPagina(PageControlTab5_6, "TabSheet5_6_2", QStringLiteral("Ítens do grupo"));

    auto* l1 = new QVBoxLayout(TabSheet5_6_1);
    auto* topo = new QHBoxLayout;
    BitBtn95 = Botao(TabSheet5_6_1, "BitBtn95", QStringLiteral("&Retorna"));
    Button91 = Botao(TabSheet5_6_1, "Button91", QStringLiteral("Busca MV&A"));
    CheckBox25 = Caixa(TabSheet5_6_1, "CheckBox25", QStringLiteral("Exibe Resumo"), false);
    CheckBox26 = Caixa(TabSheet5_6_1, "CheckBox26", QStringLiteral("Inclui Data"), true);
    CheckBox27 = Caixa(TabSheet5_6_1, "CheckBox27", QStringLiteral("Somente aos Vazios"), false);
    topo->addWidget(BitBtn95);
    topo->addWidget(Button91);
    topo->addWidget(CheckBox25);
    topo->addWidget(CheckBox26);
    topo->addWidget(CheckBox27);
    topo->addStretch(1);
    l1->addLayout(topo);
    l1->addWidget(Titulo(TabSheet5_6_1, QStringLiteral("TABELA CRIADA")));
    DBGrid51 = Grade(TabSheet5_6_1, "DBGrid51");
    l1->addWidget(DBGrid51, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(Titulo(TabSheet5_6_1, QStringLiteral("CONSULTA SQL")));
    Button92 = Botao(TabSheet5_6_1, "Button92", QStringLiteral("Exibe MVA"));
    Button93 = Botao(TabSheet5_6_1, "Button93", QStringLiteral("Exibe NCM"));
    meio->addWidget(Button92);
    meio->addWidget(Button93);
    meio->addStretch(1);
    l1->addLayout(meio);
    DBGrid55 = Grade(TabSheet5_6_1, "DBGrid55");
    l1->addWidget(DBGrid55, 1);

    auto* l2 = new QVBoxLayout(TabSheet5_6_2);
    BitBtn105 = Botao(TabSheet5_6_2, "BitBtn105", QStringLiteral("&Retorna"));
    auto* topo2 = new QHBoxLayout;
    topo2->addWidget(BitBtn105);
    topo2->addStretch(1);
    l2->addLayout(topo2);
    DBGrid56 = Grade(TabSheet5_6_2, "DBGrid56");
    l2->addWidget(DBGrid56, 1);

    // The second sub-page's "&Retorna" has no action (the tab goes back).
    SemAcao(BitBtn105);
    SelecionaMvaPeloNcmNovo = [](const QString& data, TNovoAssocNcmMva grupo) {
        return Consultas3().SelecionaMvaPeloNcmNovo(data, grupo);
    };
    AoClicar(this, Button93, [this] {
        if (LinhaAtual(DBGrid55)) AssociacaoNcmMva::MostraEstruturaNcm(Campo(DBGrid55, "NCM"));
    });
    AoClicar(this, Button92, [this] {
        const QString codigo = Campo(DBGrid55, "COD_MVA");
        if (codigo.trimmed().isEmpty()) {
            Rotinasgerais::Aviso(QStringLiteral("Selecione uma linha com COD_MVA preenchido"));
            return;
        }
        Dm().Aud_PegaDadosMva_2(codigo).MostraDados();
    });
    AoClicar(this, Button91, [this] { NovoBuscaMva(DBGrid55, CheckBox26->isChecked(), CheckBox25->isChecked()); });
    connect(DBGrid55, &QAbstractItemView::doubleClicked, this, [this] {
        janela::Protege([this] {
            if (LinhaAtual(DBGrid55)) NovoCsDetalheAgrupNcm(QString());
        });
    });
    // "NOVO" of the first sub-page opens this one.
    AoClicar(this, agrupada->Button90, [this] { Button90Click(); });
    // "Ainda não definid" of the association table shows its rows not dealt
    // with here.
    AoClicar(this, janela->AssocMva->Button81, [this] { CsTabAssocAindaNaoDefinidos(); });
}

void TesteAgrupamentoNcm::Button90Click() {
    NovoCsAgrupNcm(QString());
    NovoCsTabAssocNcmMva(QString());
}

void TesteAgrupamentoNcm::NovoCsAgrupNcm(const QString& ordem) { Agrupa(ordem, true); }

void TesteAgrupamentoNcm::Agrupa(const QString& ordem, bool corrige) {
    TParAgruNcmMva e;
    e.CodEstab = servico.Estab.CODIGO;
    e.IncluiAno = e.IncluiCfop = e.IncluiCst = e.IncluiMva = true;
    e.Ordem = ordem;
    Dm().LiberaGrade(DBGrid55);
    // Items with neither date cannot be corrected: they are shown in a group
    // without year, and no later fill corrects again for them.
    if (corrige && Dm().NovoAudAgrupaNcmEntAnoVazi0(e) && ExisteBaseCorrigivel(e.CodEstab)) {
        ui::ShowMessage(QStringLiteral("existem registros sem o devido preenchimento do campo \"DATABASE_ANTEC\"\n\n"
                                       "tal distorção será corrigido agora.\n\napós a correção continue esta operação"));
        Dm().AtribuiDataBaseAntec();
        // The base date is the item's emission date, and the message says so.
        ui::ShowMessage(QStringLiteral("campo \"DATABASE_ANTEC\" atualizado com base no campo \"DATAEMI\""));
        Agrupa(ordem, false);
        NovoCsTabAssocNcmMva(QString());
        return;
    }
    Carrega(DBGrid55, 300, [&] { return Dm().NovoAudAgrupaNcmEnt(e); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(TabSheet5_6);
    PageControlTab5_6->setActivePage(TabSheet5_6_1);
}

void TesteAgrupamentoNcm::NovoAtualizaAgrupNcm(const QString& ordem) {
    const int coluna = DBGrid55->SelectedIndex();
    fb::Query* q = LinhaAtual(DBGrid55);
    const int linha = q ? q->RecNo() : 0;
    NovoCsAgrupNcm(ordem);
    q = LinhaAtual(DBGrid55);
    if (q && linha > 0) q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid55->setSelectedIndex(coluna);
}

void TesteAgrupamentoNcm::NovoCsTabAssocNcmMva(const QString& ordem) {
    Carrega(DBGrid51, 200, [&] { return Dm().CadReuneAgrupEntNcmMva(ordem, 0); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(TabSheet5_6);
}

void TesteAgrupamentoNcm::CsTabAssocAindaNaoDefinidos() {
    Carrega(DBGrid51, 300, [&] { return Dm().CadReuneAgrupEntNcmMva_ND(QString()); });
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    Agrupada->PageControlTab5->setActivePage(TabSheet5_6);
    PageControlTab5_6->setActivePage(TabSheet5_6_1);
}

void TesteAgrupamentoNcm::NovoCsDetalheAgrupNcm(const QString& ordem) {
    fb::Query* q = LinhaAtual(DBGrid55);
    if (!q) return;
    NovoAssoc2.CodEstab = servico.Estab.CODIGO;
    NovoAssoc2.CarregaDados(*q);
    Carrega(DBGrid56, 200, [&] { return Dm().NovoAbreDetCsAgruNcm(ordem, NovoAssoc2); });
    PageControlTab5_6->setActivePage(TabSheet5_6_2);
}

// ============================================================ the decision

QStringList TesteAgrupamentoNcm::ChaveDoGrupo(const TNovoAssocNcmMva& g) const {
    QStringList l;
    l << QStringLiteral("WHERE ") + Chave("NCM", g.NCM);
    l << QStringLiteral("AND ") + Chave("CFOP", g.CFOP);
    l << QStringLiteral("AND ") + Chave("CST", g.CST);
    // The row's own items only: a sibling row of the same NCM, CFOP, CST and
    // year decided under another code (or another mark) keeps its decision.
    l << QStringLiteral("AND ") +
             (g.COD_MVA.trimmed().isEmpty() ? QStringLiteral("COD_MVA IS NULL")
                                            : QStringLiteral("COD_MVA = ") + consulta::InteiroSql(g.COD_MVA));
    l << (g.PASSOU == 0 ? QStringLiteral("AND PASSOU IS NULL") : QStringLiteral("AND PASSOU = ") + QString::number(g.PASSOU));
    l << (g.ANO.trimmed().isEmpty()
              ? QStringLiteral("AND DATABASE_ANTEC IS NULL")
              : QStringLiteral("AND EXTRACT( YEAR FROM DATABASE_ANTEC )  = ") + consulta::InteiroSql(g.ANO));
    l << QStringLiteral("AND CODIGONOTA IN ( SELECT B.CODIGO FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" B");
    l << QStringLiteral("JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
    l << QStringLiteral("WHERE B.CODIGOESTAB = ") + consulta::InteiroSql(g.CodEstab);
    l << QStringLiteral("AND UPPER( C.END_UF ) <> ") + Literal(SiglaEstadoSedeAud()) + QStringLiteral(" )");
    return l;
}

QStringList TesteAgrupamentoNcm::ComandoSemCodMva(const TNovoAssocNcmMva& g) const {
    QStringList l{QStringLiteral("UPDATE ") + AUD_ENT001_ITENS, QStringLiteral("SET COD_MVA  = NULL, PASSOU = 2")};
    l << ChaveDoGrupo(g);
    return l;
}

QStringList TesteAgrupamentoNcm::ComandoGravaMva(const TNovoAssocNcmMva& linha, const QString& codMva, int marca) const {
    QStringList l{QStringLiteral("UPDATE ") + AUD_ENT001_ITENS,
                  QStringLiteral("SET COD_MVA  = ") + consulta::InteiroSql(codMva),
                  QStringLiteral(", PASSOU  = ") + QString::number(marca)};
    l << ChaveDoGrupo(linha);
    // Only to the empty ones: an item that kept its code is not written over.
    if (CheckBox27->isChecked()) l << QStringLiteral("AND COD_MVA IS NULL");
    return l;
}

QStringList TesteAgrupamentoNcm::ComandoMarcaNaoAntecipar(const TNovoAssocNcmMva& g, bool marca) const {
    QStringList l{QStringLiteral("UPDATE ") + AUD_ENT001_ITENS,
                  marca ? QStringLiteral("SET NAO_ANTECIPAR = 'S', DEFINIDO_ANTEC = NULL")
                        : QStringLiteral("SET NAO_ANTECIPAR = 'N'")};
    l << ChaveDoGrupo(g);
    return l;
}

void TesteAgrupamentoNcm::NovoMarcaNaoAntecipar(TNovoAssocNcmMva g, bool marca) {
    const QStringList l = ComandoMarcaNaoAntecipar(g, marca);
    Dm().Unidade([&] { Dm().ComandoNaUnidade(l); });
    NovoAtualizaAgrupNcm(QString());
    NovoCsTabAssocNcmMva(QString());
}

void TesteAgrupamentoNcm::NovoSemCodMvaAgrupamento(TNovoAssocNcmMva g) {
    const QStringList l = ComandoSemCodMva(g);
    Dm().Unidade([&] { Dm().ComandoNaUnidade(l); });
    NovoAtualizaAgrupNcm(QString());
    NovoCsTabAssocNcmMva(QString());
}

void TesteAgrupamentoNcm::NovoGravaMvaAgrupamento(TNovoAssocNcmMva linha, const QString& codMva, int marca) {
    // One command replaces the code and the mark of the row's own items: a
    // clearing run first would leave them no longer the row's (their code
    // and PASSOU gone), and the write would find none of them.
    const QStringList grava = ComandoGravaMva(linha, codMva, marca);
    // The text kept before anything runs: a write never ends in an error
    // about its text file.
    SalvaTexto(grava, QStringLiteral("NovoExecSQLSalvaAgruNcm.txt"));
    Dm().Unidade([&] { Dm().ComandoNaUnidade(grava); });
    NovoAtualizaAgrupNcm(QString());
    NovoCsTabAssocNcmMva(QString());
}

void TesteAgrupamentoNcm::NovoBuscaMva(ui::DBGrid* grade, bool incluiData, bool exibeResumo) {
    fb::Query* q = LinhaAtual(grade);
    if (!q || !SelecionaMvaPeloNcmNovo) return;
    const QString ncm = q->FieldByName(QStringLiteral("NCM")).AsString();
    const QString ano = q->FieldByName(QStringLiteral("ANO")).AsString();
    if (!Dm().ExisteMvaPeloNcm(ncm, QString())) {
        ui::ShowMessage(QStringLiteral("NCM ") + ncm + QStringLiteral(" NÃO ESTá no anexo de MVAs de ") + ano);
        return;
    }
    const QString data = incluiData && !ano.isEmpty() ? QStringLiteral("01/01/") + ano : QString();
    NovoAssoc1.CodEstab = servico.Estab.CODIGO;
    NovoAssoc1.CarregaDados(*q);
    const TInfMva mva = SelecionaMvaPeloNcmNovo(data, NovoAssoc1);
    if (mva.Vazio()) return;
    if (mva.SemCodigoMva()) {
        NovoSemCodMvaAgrupamento(NovoAssoc1);
        return;
    }
    // The two marks carry no sub-item and write no code.
    if (!mva.SubItem.Ok() && (mva.MarcaAntecipar == 0 || mva.MarcaAntecipar == 1)) {
        NovoMarcaNaoAntecipar(NovoAssoc1, mva.MarcaAntecipar == 0);
        return;
    }
    if (AssociacaoNcmMva::FaltaDataEntConfirm()) return;
    // The code written must be one of the company's sub-items: reading it
    // raises when it is not.
    if (mva.SubItem.CODIGO <= 0)
        throw Rotinasgerais::Erro(QStringLiteral("o MVA escolhido não tem código de subítem"));
    Dm().Aud_PegaDadosMvaSubItem(QString::number(mva.SubItem.CODIGO));
    if (exibeResumo) AssociacaoNcmMva::MostraResumoBusca(mva, Janela->AssocNcmMvaAtual, ncm);
    // The commands reach the items of the row as it was chosen.
    const TNovoAssocNcmMva linha = NovoAssoc1;
    NovoAssoc1.COD_MVA = QString::number(mva.SubItem.CODIGO);
    NovoAssoc1.SegundaMarca = 1;
    NovoGravaMvaAgrupamento(linha, NovoAssoc1.COD_MVA, NovoAssoc1.SegundaMarca);
}
