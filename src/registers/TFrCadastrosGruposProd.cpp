// Tab 8 of the audit register window, pages 8_1 to 8_3: the auditor's
// classification of the company's products in groups, their subgroups and
// the subgroups' sub-subgroups, one drill-down of three registers built
// from one table. A double click goes one level down; on a sub-subgroup it
// picks it (after a question) and closes the window confirmed.
//
// Rules kept here: a parent code is a whole number naming a registered
// parent ("1.5" and a code no parent has are refused, naming the box); a
// level that still has rows under it is not deleted; "Altera" and "Exclui"
// on an empty list answer "tabela vazia"; the sub-subgroup's subgroup code
// is locked until "Muda Item Para Outro SubGrupo"; its stock flag takes
// only S or N (Backspace and Delete let through); the order chosen by a
// title click on the sub-subgroup list survives every later opening.

#include "registers/TFrCadastros.h"

#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloGrupos() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// One level of the classification.
struct NivelGrupo {
    const char* colunaPai;      // the parent's code column (nullptr: the groups)
    const char* rotuloPai;
    const char* tabelaPai;      // where a parent code must be registered
    const char* nomePai;        // how a refusal names the parent
    const char* rotuloChave;
    const char* tituloPainel;
    bool comAnexo, comEstoque;
};

const NivelGrupo kGrupos{nullptr, nullptr, nullptr, nullptr, "Código", " dados do grupo ", false, false};
const NivelGrupo kSubGrupos{"CODGRUPO", "Código Grupo", "AUD_110PROD_GR", "grupo", "Codigo", " dados do subgrupo ",
                            true, false};
const NivelGrupo kSubSubGrupos{"CODSUBGRUPO", "Código subgrupo", "AUD_111PROD_SUBGR", "subgrupo", "Codigo",
                               " dados do subgrupo ", true, true};

void DefineNivel(Definicao& d, const NivelGrupo& n) {
    d.colunas.clear();
    if (n.colunaPai) d.colunas << Coluna{QString::fromLatin1(n.colunaPai), QString::fromUtf8(n.rotuloPai), Literal::Inteiro};
    d.colunas << Coluna{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição:")};
    if (n.comAnexo) d.colunas << Coluna{QStringLiteral("ITEM_ANEXO1"), QStringLiteral("Ítem Anexo 1 RICMS")};
    if (n.comEstoque) {
        Coluna estoque{QStringLiteral("ESTOQUE"), QStringLiteral("Estoque? (S/N)"), Literal::Caractere};
        estoque.maiusculas = true;
        d.colunas << estoque;
    }
    d.rotuloChave = QString::fromUtf8(n.rotuloChave);
    d.tituloPainel = QString::fromUtf8(n.tituloPainel);
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    d.focoAltera = QStringLiteral("DESCRICAO");
    // The rows of these tables always have their key: a list without a
    // current row is an empty one.
    d.textoSemLinha = QStringLiteral("tabela vazia");
    // A double click on an empty list is answered by the window.
    d.duploCliqueSoComLinhas = false;
}

// The parent code typed: a whole number that names a registered parent.
QString RecusaDoPai(CadastroPagina* p, const NivelGrupo& n) {
    const QString texto = Rotinasgerais::Trim(p->Edit(QString::fromLatin1(n.colunaPai))->text());
    const QString campo = QString::fromUtf8(n.rotuloPai);
    if (texto.isEmpty()) return campo + QStringLiteral(" vazio: digite o código de um ") + QString::fromLatin1(n.nomePai);
    // The box has passed the whole-number check already.
    const QString tabela = QString::fromLatin1(n.tabelaPai);
    const bool existe = ModuloGrupos().Existe(
        consulta::OperacaoM(QStringLiteral("erro rotina TFrCadastros::RecusaDoPai:")), [&](QStringList& l) {
            l << QStringLiteral("SELECT CODIGO FROM ") + tabela << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(texto);
        });
    if (existe) return QString();
    return campo + QLatin1Char(' ') + texto + QStringLiteral(": nenhum ") + QString::fromLatin1(n.nomePai) +
           QStringLiteral(" tem este código");
}

// The current row's code, zero-padded to six digits, " - " and its description.
QString Cabecalho(ui::DBGrid* g) {
    const fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    const fb::Field codigo = q->FieldByName(QStringLiteral("CODIGO"));
    return Rotinasgerais::IntComZeros(codigo.AsInteger(), 6) + QStringLiteral(" - ") +
           q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// "Estoque? (S/N)": a key that types anything but S or N (either case) is
// refused; Tab, Backspace, Delete and keys that type nothing go through.
class FiltroEstoque : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Backspace ||
            k->key() == Qt::Key_Delete || k->text().isEmpty() || !k->text().at(0).isPrint())
            return false;
        const QString t = k->text().toUpper();
        if (t == QLatin1String("S") || t == QLatin1String("N")) return false;
        ui::dialogs().Message(QStringLiteral("digite \"S\" ou \"N\""), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        return true;
    }
};

}  // namespace

void RegistroGruposProd(Definicao& d) { DefineNivel(d, kGrupos); }
void RegistroSubGruposProd(Definicao& d) { DefineNivel(d, kSubGrupos); }
void RegistroSubSubGruposProd(Definicao& d) { DefineNivel(d, kSubSubGrupos); }

void TFrCadastros::MontaExtrasGruposProd() {
    const auto botao = [this](QWidget* pai, const char* nome, const QString& rotulo, std::function<void()> acao) {
        auto* b = new QPushButton(rotulo, pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        if (acao) connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        return b;
    };
    const auto naBarra = [](CadastroPagina* p, QWidget* w) { p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, w); };
    const auto caixaAcima = [](CadastroPagina* p, const QString& titulo, const QList<QLabel**>& rotulos,
                               const QStringList& nomes) {
        auto* caixa = new QGroupBox(titulo, p);
        auto* lc = new QVBoxLayout(caixa);
        for (int i = 0; i < rotulos.size(); ++i) {
            *rotulos[i] = new QLabel(caixa);
            (*rotulos[i])->setObjectName(nomes[i]);
            lc->addWidget(*rotulos[i]);
        }
        qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(1, caixa);
    };

    // Groups, subgroups, sub-subgroups: the guards, the parent checks.
    PaginaGruposProd->MotivoNaoExcluir = [](const QString& c) { return ModuloGrupos().MotivoNaoExcluirGrupoProd(c); };
    PaginaSubGruposProd->MotivoNaoExcluir = [](const QString& c) {
        return ModuloGrupos().MotivoNaoExcluirSubGrupoProd(c);
    };
    PaginaSubSubGruposProd->MotivoNaoExcluir = [](const QString& c) {
        return ModuloGrupos().MotivoNaoExcluirSubSubGrupoProd(c);
    };
    CadastroPagina* sub = PaginaSubGruposProd;
    CadastroPagina* subsub = PaginaSubSubGruposProd;
    sub->ValidaCampos = [sub] { return RecusaDoPai(sub, kSubGrupos); };
    subsub->ValidaCampos = [subsub] { return RecusaDoPai(subsub, kSubSubGrupos); };
    sub->DepoisDePreencher = [this, sub](int op) {
        if (op == 1) sub->Edit(QStringLiteral("CODGRUPO"))->setText(text::TextoParaJanela(CodigoAtual(DBGrid34)));
    };
    // The subgroup code of a sub-subgroup stays locked until "Muda Item Para
    // Outro SubGrupo".
    QLineEdit* Edit14 = subsub->Edit(QStringLiteral("CODSUBGRUPO"));
    const auto trava = [Edit14](bool travado) {
        Edit14->setEnabled(!travado);
        Edit14->setReadOnly(travado);
        Edit14->setFocusPolicy(travado ? Qt::NoFocus : Qt::StrongFocus);
    };
    trava(true);
    subsub->DepoisDePreencher = [this, subsub, trava](int op) {
        trava(true);
        if (op == 1) subsub->Edit(QStringLiteral("CODSUBGRUPO"))->setText(text::TextoParaJanela(CodigoAtual(DBGrid35)));
    };
    subsub->AreaExtra->addWidget(botao(subsub->Painel, "Button63", QStringLiteral("Muda Item Para Outro SubGrupo"),
                                       [trava, Edit14] {
                                           trava(false);
                                           Edit14->setFocus();
                                       }));
    subsub->Edit(QStringLiteral("ESTOQUE"))->installEventFilter(new FiltroEstoque(subsub));

    // The parents above the lists.
    caixaAcima(sub, QStringLiteral(" grupo produtos "), {&LabelGrupoProd}, {QStringLiteral("Label105")});
    caixaAcima(subsub, QStringLiteral(" grupo mva "), {&LabelGrupoSubSub, &LabelSubGrupoSubSub},
               {QStringLiteral("Label112"), QStringLiteral("Label113")});

    // The sub-subgroups' buttons: the export; the import has no action.
    naBarra(subsub, botao(subsub, "Button200", QStringLiteral("Exporta TXT"), [this] { Button200Click(); }));
    QPushButton* importa = botao(subsub, "ButtonImportaSubSubGr", QStringLiteral("Importa Txt"), {});
    importa->setEnabled(false);
    naBarra(subsub, importa);

    connect(PaginaGruposProd, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid34DblClick(); }); });
    connect(sub, &CadastroPagina::escolhe, this, [this] { registros::ExecutaTratando([this] { DBGrid35DblClick(); }); });
    connect(subsub, &CadastroPagina::escolhe, this, [this] { registros::ExecutaTratando([this] { DBGrid36DblClick(); }); });
    connect(DBGrid36, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { registros::ExecutaTratando([this, coluna] { DBGrid36TitleClick(coluna); }); });
}

void TFrCadastros::DBGrid34DblClick() {
    if (CodigoAtual(DBGrid34).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    AbreSubGruposProd(QString());
    LabelGrupoProd->setText(text::TextoParaJanela(Cabecalho(DBGrid34)));
    MostraPagina(PaginaSubGruposProd);
}

void TFrCadastros::DBGrid35DblClick() {
    if (CodigoAtual(DBGrid35).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    AbreSubSubGruposProd(QString());
    LabelGrupoSubSub->setText(text::TextoParaJanela(Cabecalho(DBGrid34)));
    LabelSubGrupoSubSub->setText(text::TextoParaJanela(Cabecalho(DBGrid35)));
    MostraPagina(PaginaSubSubGruposProd);
}

void TFrCadastros::DBGrid36DblClick() {
    if (CodigoAtual(DBGrid36).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    if (Rotinasgerais::Pergunta(QStringLiteral("selecionar este sub sub grupo"))) done(1);
}

void TFrCadastros::DBGrid36TitleClick(int coluna) {
    OrdemSubSubGrupoProd = DBGrid36->Column(coluna).FieldName();
    AbreSubSubGruposProd(OrdemSubSubGrupoProd);
}

// The sub-subgroups listed, in the list's order: description and annex
// item, ";" between them, unquoted, CR LF.
void TFrCadastros::Button200Click() {
    Tdmarquivos& dm = ModuloGrupos();
    dm.SaveDialog1.FileName = MontaCaminho(Rotinasgerais::PastaExportaTxt(), QStringLiteral("EXPORTA_ITENSGR_PROD.txt"));
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.SaveDialog1.Execute()) return;
    const QString arquivo = dm.SaveDialog1.FileName;
    QStringList linhas;
    if (fb::Query* q = PaginaSubSubGruposProd->Dados(); q && q->Active() && !q->IsEmpty()) {
        const int posicao = q->RecNo();
        for (q->First(); !q->Eof(); q->Next())
            linhas << std::as_const(*q).FieldByName(QStringLiteral("DESCRICAO")).AsString() + QLatin1Char(';') +
                          std::as_const(*q).FieldByName(QStringLiteral("ITEM_ANEXO1")).AsString();
        q->setRecNo(posicao);
    }
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("dados exportado para arquivos\n") + arquivo + QStringLiteral("\nquer vê-lo"),
                                  arquivo);
}
