// The company MVA tables of the audit register window, validity to subitem
// (AUD_100MVA_VIGENCIA, AUD_101MVA_GR, AUD_102MVA_SUBGR, AUD_103MVA_ITENS,
// AUD_103MVA_SUBITENS): the register editing of the five levels, "Passa TXT"
// of the current validity and the subitem pick that ends the window with OK.
//
// Every level keeps the row its panel was filled from; a parent code typed
// after "< Altera" must name an existing parent, checked before anything is
// written; a subitem needs its margin (a typed amount) and its description.

#include "registers/TFrCadastros.h"

#include "app/Rotinasgerais.h"
#include "db/query/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/Geralbrevanton_2.h"
#include "records/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;
using registros::Definicao;
using registros::ErroCadastro;

namespace {

Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The panels of the levels below the validity write a blank text as an
// empty text.
void TextosVazios(Definicao& d) {
    for (registros::Coluna& c : d.colunas)
        if (c.literal == registros::Literal::Texto) c.vazioComoTexto = true;
}

void Nivel(Definicao& d, const char* painel) {
    d.tituloPainel = QString::fromUtf8(painel);
    d.confirma = false;
    d.focoAdiciona = d.focoAltera = QStringLiteral("DESCRICAO");
    TextosVazios(d);
}

// Whether the table holds a row with this CODIGO (a whole number).
bool Existe(const QString& tabela, const QString& codigo) {
    fb::Query q(*Modulo().db(), Modulo().tr());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ") +
             consulta::InteiroSql(codigo));
    q.Open();
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

// The parent code in the panel names a row of the parent table; otherwise
// the save is refused naming the code.
void ConferePai(CadastroPagina* p, const char* coluna, const QString& tabelaPai) {
    const int i = [&] {
        for (int k = 0; k < p->definicao().colunas.size(); ++k)
            if (p->definicao().colunas[k].nome == QLatin1String(coluna)) return k;
        return -1;
    }();
    const QString rotulo = p->definicao().colunas.value(i).rotulo;
    const QString codigo = Rotinasgerais::Trim(p->TextoCampo(i));
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("informe o ") + rotulo);
    bool ok = false;
    codigo.toLongLong(&ok);
    if (!ok || !Existe(tabelaPai, codigo))
        throw ErroCadastro(rotulo + QStringLiteral(" ") + codigo + QStringLiteral(" não existe"));
}

}  // namespace

// ----------------------------------------------------------- definitions

void TFrCadastros::DefineVigenciasMva(Definicao& d) {
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotulosOkAB = {QStringLiteral("Adicionar"), QStringLiteral("Alterar"), QStringLiteral("Excluir")};
    d.focoAdiciona = d.focoAltera = QStringLiteral("DATA_INICIO");
}

void TFrCadastros::DefineGruposMva(Definicao& d) { Nivel(d, " dados do grupo "); }
void TFrCadastros::DefineSubgruposMva(Definicao& d) { Nivel(d, " dados do subgrupo "); }
void TFrCadastros::DefineItensMva(Definicao& d) {
    Nivel(d, " dados do subgrupo ");
    d.atualizaMantendoLinha = true;
}
void TFrCadastros::DefineSubitensMva(Definicao& d) {
    Nivel(d, " dados do subítem ");
    d.atualizaMantendoLinha = true;
}

// ------------------------------------------------------------- the levels

void TFrCadastros::MontaExtrasMva() {
    using Guarda = int (Tdmarquivos::*)(const QString&);
    const auto recusa = [](int motivo, bool aoSalvar) {
        return aoSalvar ? QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo)
                        : QStringLiteral("este registro não pode ser excluido por motivo (") + QString::number(motivo) +
                              QStringLiteral(")");
    };
    const auto guarda = [&](CadastroPagina* p, Guarda g) {
        p->MotivoNaoExcluirAoAbrir = [g](const QString& chave) { return (Modulo().*g)(chave); };
        p->TextoRecusa = recusa;
    };
    guarda(PaginaVigenciasMva, &Tdmarquivos::MotivoNaoExcluirMvaVigencia);
    guarda(PaginaGruposMva, &Tdmarquivos::MotivoNaoExcluirMvaGrupo);
    guarda(PaginaSubgruposMva, &Tdmarquivos::MotivoNaoExcluirMvaSubGrupo);
    guarda(PaginaItensMva, &Tdmarquivos::MotivoNaoExcluirMvaItem);
    guarda(PaginaSubitensMva, &Tdmarquivos::MotivoNaoExcluirMvaSubItem);
    // The validity's guard is asked again by the save.
    PaginaVigenciasMva->MotivoNaoExcluir = [](const QString& chave) { return Modulo().MotivoNaoExcluirMvaVigencia(chave); };

    // Validities: the dates read as dates, the end not before the start.
    PaginaVigenciasMva->AntesDeGravar = [this](int op) {
        if (op != 1 && op != 2) return;
        const QString inicio = Rotinasgerais::Trim(PaginaVigenciasMva->TextoCampo(0));
        const QString fim = Rotinasgerais::Trim(PaginaVigenciasMva->TextoCampo(1));
        if (inicio.isEmpty() || fim.isEmpty()) return;
        if (text::StrToDate(fim) < text::StrToDate(inicio))
            throw ErroCadastro(QStringLiteral("a Data Fim (") + fim + QStringLiteral(") é anterior à Data Início (") +
                               inicio + QStringLiteral(")"));
    };

    // The levels below: the parent code locked until "< Altera", the
    // operation labels, the checks and the questions.
    struct Nivel {
        CadastroPagina* pagina;
        ui::DBGrid* gradePai;
        const char* colunaPai;
        const char* tabelaPai;
        QPushButton** altera;
        const char* nomeAltera;
        bool perguntaInclusao;
        QStringList rotulos;
    };
    const QStringList maiusculas{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO"), QStringLiteral("EXCLUSÃO")};
    const Nivel niveis[] = {
        {PaginaGruposMva, DBGrid44, "CODVIGENCIA", "AUD_100MVA_VIGENCIA", &Button211, "Button211", true, maiusculas},
        {PaginaSubgruposMva, DBGrid21, "CODGRUPO", "AUD_101MVA_GR", &Button204, "Button204", false, maiusculas},
        {PaginaItensMva, DBGrid22, "CODSUBGRUPO", "AUD_102MVA_SUBGR", &Button205, "Button205", false, maiusculas},
        {PaginaSubitensMva, DBGrid23, "CODITEM", "AUD_103MVA_ITENS", &Button206, "Button206", false,
         {QStringLiteral("Adiciona"), QStringLiteral("Altera"), QStringLiteral("Exclui")}},
    };
    for (const Nivel& n : niveis) {
        CadastroPagina* p = n.pagina;
        QLineEdit* pai = p->Edit(QLatin1String(n.colunaPai));
        auto* altera = new QPushButton(QStringLiteral("< Altera"), p->Painel);
        altera->setObjectName(QLatin1String(n.nomeAltera));
        altera->setAutoDefault(false);
        p->AreaExtra->addWidget(altera);
        *n.altera = altera;
        connect(altera, &QPushButton::clicked, this, [pai] {
            pai->setReadOnly(false);
            pai->setEnabled(true);
        });
        ui::DBGrid* gradePai = n.gradePai;
        const QStringList rotulos = n.rotulos;
        p->DepoisDePreencher = [p, pai, gradePai, rotulos](int op) {
            p->RotuloOperacao->setText(rotulos.value(op - 1));
            if (op == 1) pai->setText(CodigoAtual(gradePai));
            pai->setReadOnly(true);
            pai->setEnabled(false);
        };
        const QString colunaPai = QLatin1String(n.colunaPai);
        const QString tabelaPai = QLatin1String(n.tabelaPai);
        const bool subitem = p == PaginaSubitensMva;
        p->AntesDeGravar = [p, colunaPai, tabelaPai, subitem](int op) {
            if (subitem) {
                QLineEdit* mva = p->Edit(QStringLiteral("MVA"));
                if (Rotinasgerais::Trim(mva->text()).isEmpty()) {
                    mva->setFocus();
                    throw ErroCadastro(QStringLiteral("INFORME O MVA DESTE SUBÍTEM"));
                }
                if (op != 3 && Rotinasgerais::Trim(p->Edit(QStringLiteral("DESCRICAO"))->text()).isEmpty()) {
                    p->Edit(QStringLiteral("DESCRICAO"))->setFocus();
                    throw ErroCadastro(QStringLiteral("INFORME A DESCRIÇÃO DESTE SUBÍTEM"));
                }
            }
            if (op == 1 || op == 2) ConferePai(p, colunaPai.toLatin1().constData(), tabelaPai);
        };
        const bool perguntaInclusao = n.perguntaInclusao;
        p->PerguntaPropria = [perguntaInclusao](int op, const QString& chave) {
            if (op == 1) return !perguntaInclusao || Rotinasgerais::Pergunta(QStringLiteral("altera o registro"));
            if (op == 2) return Rotinasgerais::Pergunta(QStringLiteral("altera o registro"));
            return Rotinasgerais::Pergunta(QStringLiteral("quer realmente excluir este item (CODIGO ") + chave +
                                           QStringLiteral(")"));
        };
    }

    // "Passa TXT".
    Button81 = new QPushButton(QStringLiteral("Passa TXT"), PaginaVigenciasMva);
    Button81->setObjectName(QStringLiteral("Button81"));
    Button81->setAutoDefault(false);
    PaginaVigenciasMva->BarraBotoes->insertWidget(PaginaVigenciasMva->BarraBotoes->count() - 1, Button81);
    connect(Button81, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button81Click(); }); });

    // The subitem chosen.
    connect(PaginaSubitensMva, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid24DblClick(); }); });
}

void TFrCadastros::DBGrid24DblClick() {
    const QString codigo = CodigoAtual(DBGrid24);
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    Modulo().Aud_ObtemDadosSubItemMva(codigo).MostraDados();
    done(1);
}

// ------------------------------------------------------------- "Passa TXT"

void TFrCadastros::Button81Click() {
    const QString codigo = CodigoAtual(DBGrid44);
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const QString inicio = std::as_const(*DBGrid44->DataSet()).FieldByName(QStringLiteral("DATA_INICIO")).AsString();
    const QString pasta = LeDirSalvaMvaEmp();
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = pasta;
    dialogo.FileName = MontaCaminho(pasta, QStringLiteral("CadMva_") + servico.CnpjBase() + QStringLiteral("_") +
                                               QString::number(Rotinasgerais::AnoDaData(inicio)) + QStringLiteral(".TXT"));
    if (!dialogo.Execute()) return;
    const QString arquivo = dialogo.FileName;
    if (!ExportaVigenciaMva(arquivo)) return;
    GravaDirSalvaMvaEmp(QFileInfo(arquivo).absolutePath());
    if (Rotinasgerais::Pergunta(QStringLiteral("registros exportados. Quer vê-los"))) Rotinasgerais::AbreArquivo(arquivo);
}

namespace {

// The rows of one level under its parent, in ascending CODIGO, each as its
// line of the file: the type, then the columns, '|' between them (trimmed
// where asked).
struct Campo {
    const char* nome;
    bool apara;
};

QString Aparado(const QString& t) { return Rotinasgerais::Trim(t); }

QList<QPair<QString, QString>> Linhas(const char* tipo, const QString& tabela, const char* colunaPai,
                                      const QString& pai, std::initializer_list<Campo> campos) {
    fb::Query q(*Modulo().db(), Modulo().tr());
    q.setSql(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE ") + QLatin1String(colunaPai) +
             QStringLiteral(" = ") + consulta::InteiroSql(pai) + QStringLiteral(" ORDER BY CODIGO"));
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next()) {
        QString linha = QLatin1String(tipo);
        for (const Campo& c : campos) {
            const QString v = std::as_const(q).FieldByName(QLatin1String(c.nome)).AsString();
            linha += QLatin1Char('|') + (c.apara ? Aparado(v) : v);
        }
        r.append({std::as_const(q).FieldByName(QStringLiteral("CODIGO")).AsString(), linha});
    }
    q.Close();
    return r;
}

}  // namespace

bool TFrCadastros::ExportaVigenciaMva(const QString& arquivo) {
    const QString codigo = CodigoAtual(DBGrid44);
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return false;
    }
    QStringList linhas;
    // The validity: its key twice (it has no parent), the dates, the
    // description.
    for (const auto& v : Linhas("0001", QStringLiteral("AUD_100MVA_VIGENCIA"), "CODIGO", codigo,
                                {{"CODIGO", false}, {"CODIGO", false}, {"DATA_INICIO", false}, {"DATA_FIM", false},
                                 {"DESCRICAO", true}}))
        linhas << v.second;
    for (const auto& g : Linhas("0002", QStringLiteral("AUD_101MVA_GR"), "CODVIGENCIA", codigo,
                                {{"CODIGO", false}, {"CODVIGENCIA", false}, {"DESCRICAO", true}, {"ITEM_ANEXO1", true}})) {
        linhas << g.second;
        for (const auto& sg : Linhas("0003", QStringLiteral("AUD_102MVA_SUBGR"), "CODGRUPO", g.first,
                                     {{"CODIGO", false}, {"CODGRUPO", false}, {"DESCRICAO", true}, {"ITEM_ANEXO1", true}})) {
            linhas << sg.second;
            for (const auto& it : Linhas("0004", QStringLiteral("AUD_103MVA_ITENS"), "CODSUBGRUPO", sg.first,
                                         {{"CODIGO", false}, {"CODSUBGRUPO", false}, {"DESCRICAO", false},
                                          {"ITEM_ANEXO1", false}, {"NCM_ANEXO1", true}})) {
                linhas << it.second;
                for (const auto& f : Linhas("0005", QStringLiteral("AUD_103MVA_SUBITENS"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"DESCRICAO", false},
                                             {"ITEM_ANEXO1", false}, {"MVA", true}}))
                    linhas << f.second;
                for (const auto& f : Linhas("0006", QStringLiteral("AUD_1031MVA_IT_NCM"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"NCM", false},
                                             {"ITEM_ANEXO1", false}, {"CONTROLE", true}}))
                    linhas << f.second;
                for (const auto& f : Linhas("0007", QStringLiteral("AUD_1032MVA_IT_CEST"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"CEST", false}, {"OBS", false},
                                             {"CONTROLE", true}}))
                    linhas << f.second;
            }
        }
    }
    // The file is written whole once every level is read.
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QStringLiteral("não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                              registros::TextoFalha(e));
        return false;
    }
    return true;
}
