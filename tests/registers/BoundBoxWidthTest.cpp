// Every line box of the program's register windows bound to a stored text
// column, found by walking each window's register pages: it takes the
// column's width from the catalogue (or a smaller one of its own), and a
// value stored at the column's whole width is shown whole, never cut to the
// box, and read-only with its tip naming it where the box edits less. A
// typed key likewise, its page's own filling of the panel included.

#include "JanelasAntecTeste.h"

#include "calc/anticipation/TFrCadastros3.h"
#include "calc/stock/TFrEstoques.h"
#include "common/CadastroPagina.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrAcoesFiscais.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using registros::CadastroPagina;
using registros::Literal;

struct Janela {
    const char* nome;
    std::function<std::unique_ptr<QWidget>()> cria;
};
const Janela kJanelas[] = {
    {"TFrCadastros", [] { return std::make_unique<TFrCadastros>(); }},
    {"TFrCadastros2", [] { return std::make_unique<TFrCadastros2>(); }},
    {"TFrCadastros3", [] { return std::make_unique<TFrCadastros3>(); }},
    {"TFrCadastrosApl", [] { return std::make_unique<TFrCadastrosApl>(); }},
    {"TFrCadastrosApl2", [] { return std::make_unique<TFrCadastrosApl2>(); }},
    {"TFrCadNcm", [] { return std::make_unique<TFrCadNcm>(); }},
};

// The characters a text column holds, from the database's catalogue; 0 for
// a column that is no text or is not in the table.
int LarguraNoCatalogo(fb::Database& db, const QString& tabela, const QString& coluna) {
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                            "WHERE R.RDB$RELATION_NAME = '%1' AND R.RDB$FIELD_NAME = '%2'")
                 .arg(tabela.toUpper(), coluna.toUpper()));
    q.Open();
    if (q.Eof()) return 0;
    const int tipo = int(q.Fields(0).AsInteger());
    return tipo == 14 || tipo == 37 ? int(q.Fields(1).AsInteger()) : 0;
}

class CaixasDasColunas : public JanelaAntec {};

TEST_F(CaixasDasColunas, EveryBoxBoundToAStoredTextColumnTakesItsWidthAndNeverCutsAStoredValue) {
    int caixas = 0, maisLargas = 0, chaves = 0;
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.nome);
        std::unique_ptr<QWidget> janela = j.cria();
        const QList<CadastroPagina*> paginas = janela->findChildren<CadastroPagina*>();
        EXPECT_FALSE(paginas.isEmpty());
        for (CadastroPagina* p : paginas) {
            const registros::Definicao& d = p->definicao();
            if (d.tabela.isEmpty() || !p->BancoDeDados) continue;
            SCOPED_TRACE(d.titulo.toStdString());
            try {
                p->PreparaTela(QString());
            } catch (const std::exception&) {
                continue;  // a page its window prepares with a row of its own
            }
            fb::Database* db = p->BancoDeDados();
            if (!db) continue;
            if (d.chaveDigitada) {
                // The typed key takes its text column's width; a stored key
                // longer than its box (an integer of more digits than the
                // box takes) is shown whole, read-only, naming it, after the
                // page's own filling of its panel too.
                SCOPED_TRACE(d.chave.toStdString());
                QLineEdit* chave = p->EditChave;
                const int largura = d.literalChave == Literal::Texto ? LarguraNoCatalogo(*db, d.tabela, d.chave) : 0;
                if (largura > 0) EXPECT_EQ(chave->maxLength(), largura);
                const int maximo = chave->maxLength();
                if (maximo < text::kLarguraDaLinhaNaJanela) {
                    ++chaves;
                    const QString guardado(maximo + 1, d.literalChave == Literal::Texto ? QLatin1Char('W') : QLatin1Char('9'));
                    ui::PoeTextoEditavel(chave, guardado);
                    if (p->DepoisDePreencher) p->DepoisDePreencher(2);
                    EXPECT_EQ(chave->text(), guardado);
                    EXPECT_TRUE(chave->isReadOnly());
                    EXPECT_EQ(chave->toolTip(), ui::MotivoValorNaoEditavel(guardado.size(), maximo, true));
                    ui::PoeTextoEditavel(chave, QStringLiteral("1"));
                    EXPECT_EQ(chave->maxLength(), maximo);
                }
            }
            for (int i = 0; i < d.colunas.size(); ++i) {
                const registros::Coluna& c = d.colunas[i];
                if (p->Memos.value(i) || (c.literal != Literal::Texto && c.literal != Literal::Caractere)) continue;
                const int largura = LarguraNoCatalogo(*db, d.tabela, c.nome);
                if (largura == 0) continue;
                SCOPED_TRACE(c.nome.toStdString());
                ++caixas;
                QLineEdit* caixa = p->Edits[i];
                const int proprio = c.literal == Literal::Caractere ? 1 : c.maximo;
                const int esperado = proprio > 0 ? std::min(proprio, largura) : largura;
                EXPECT_EQ(caixa->maxLength(), esperado) << "the column holds " << largura;

                // A value of the column's whole width (as far as a box lays
                // a line out) goes in whole.
                const QString guardado(std::min(largura, text::kLarguraDaLinhaNaJanela), QLatin1Char('W'));
                const bool somenteLeitura = caixa->isReadOnly();
                p->DefineTextoCampo(i, guardado);
                EXPECT_EQ(p->TextoCampo(i), guardado);
                EXPECT_TRUE(ui::TextoInteiro(caixa));
                if (guardado.size() > esperado) {
                    ++maisLargas;
                    EXPECT_TRUE(caixa->isReadOnly());
                    EXPECT_EQ(caixa->toolTip(), ui::MotivoValorNaoEditavel(guardado.size(), esperado, true));
                }
                // A value that fits finds the box as it was.
                p->DefineTextoCampo(i, QStringLiteral("W"));
                EXPECT_EQ(caixa->maxLength(), esperado);
                EXPECT_EQ(caixa->isReadOnly(), somenteLeitura);
            }
        }
    }
    EXPECT_GT(caixas, 0);
    EXPECT_GT(maisLargas, 0) << "the boxes of their own width are among them";
    EXPECT_GT(chaves, 0) << "the typed keys are among them";
}

// The panels a window fills by hand from its grid's current row: each line
// box with the column it shows and a width of its own (0 for none).
struct CaixaDaLinha {
    QLineEdit* caixa;
    QString coluna;
    int proprio;
};
struct PainelDaLinha {
    const char* nome;
    fb::Database* db;
    QString tabela;
    QString chave;  // the key column of the row of key 1
    // Opens the panel on the row of key 1 and gives its line boxes.
    std::function<QList<CaixaDaLinha>()> abre;
};

template <class Lista, class Caixas>
QList<CaixaDaLinha> DaTabela(const Lista& edits, const Caixas& caixas, bool comProprio) {
    QList<CaixaDaLinha> r;
    for (int i = 0; i < caixas.size(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(edits.at(i)))
            r << CaixaDaLinha{e, QLatin1String(caixas.at(i).coluna), comProprio ? caixas.at(i).largura : 0};
    return r;
}

template <class Caixas>
QList<CaixaDaLinha> DaTabelaSemProprio(const QList<QLineEdit*>& edits, const Caixas& caixas) {
    QList<CaixaDaLinha> r;
    for (int i = 0; i < caixas.size(); ++i) r << CaixaDaLinha{edits.at(i), QLatin1String(caixas.at(i).coluna), 0};
    return r;
}

void VaiPara(ui::DBGrid* g, const char* coluna, const QString& valor) {
    fb::Query* q = g->DataSet();
    ASSERT_TRUE(q && q->Active());
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString() == valor) return;
    FAIL() << "linha " << valor.toStdString() << " ausente";
}

TEST_F(CaixasDasColunas, EveryBoxAPanelFillsByHandFromItsGridTakesItsColumnsWidthAndShowsAStoredValueWhole) {
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO, TIPO) VALUES (1, 1, '2022-01-01', 'A', 'I')");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, OBS) "
        "VALUES (1, 1, 1, 1, 10, 4, 40, 'O')");
    // A database whose column is narrower than the width the panel gives
    // its box: the box takes the column's.
    Sql(apl, "ALTER TABLE AA0361_INTIMA_CAD DROP PERIODO");
    Sql(apl, "ALTER TABLE AA0361_INTIMA_CAD ADD PERIODO VARCHAR(40)");
    Sql(apl, "INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) VALUES (1, 1, 'A')");
    Sql(apl, "INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1) VALUES (1, 1, 'I', 1)");
    Sql(apl, "INSERT INTO AA_INTIMA_CAD10_CAD (CODIGO, DESCRICAO) VALUES (1, 'I')");

    auto estoques = std::make_unique<TFrEstoques>();
    estoques->MostraModal = [] { return 0; };
    auto acoes = std::make_unique<TFrAcoesFiscais>();
    auto intima = std::make_unique<TFrAaIntima>();
    TFrEstoques* e = estoques.get();
    TFrAcoesFiscais* a = acoes.get();
    TFrAaIntima* t = intima.get();
    const PainelDaLinha paineis[] = {
        {"inventários", &aud, "AUD020_ESTQCAD", "CODIGO",
         [e] {
             e->Button1->click();
             VaiPara(e->DBGrid1, "CODIGO", "1");
             e->Button125->click();
             return QList<CaixaDaLinha>{{e->EditInvDescricao, "DESCRICAO", 0}, {e->EditInvTipo, "TIPO", 0}};
         }},
        {"ítens de inventário", &aud, "AUD021_ESTQITENS", "CODIGO",
         [e] {
             e->Button1->click();
             VaiPara(e->DBGrid1, "CODIGO", "1");
             e->DBGrid1DblClick();
             e->Button107->click();
             return QList<CaixaDaLinha>{{e->EditItemObs, "OBS", 0}};
         }},
        {"ações fiscais", &apl, "AA0360_ACOESFISCAIS", "CODIGO",
         [a] {
             a->RadioCnpj->setChecked(true);
             a->BitBtn1Click();
             VaiPara(a->DBGrid1, "CODIGO", "1");
             a->Button2Click();
             return DaTabela(a->EditsAcao, acoesfiscais::CaixasAcao(), true);
         }},
        {"intimações da ação fiscal", &apl, "AA0361_INTIMA_CAD", "CODIGO",
         [a] {
             a->RadioCnpj->setChecked(true);
             a->BitBtn1Click();
             VaiPara(a->DBGrid1, "CODIGO", "1");
             a->DBGrid1DblClick();
             a->Button28Click();
             VaiPara(a->DBGrid2, "CODIGO", "1");
             a->Button5Click();
             return DaTabela(a->EditsIntimacao, acoesfiscais::CaixasIntimacao(), true);
         }},
        {"intimações", &apl, "AA_INTIMA_CAD10_CAD", "CODIGO",
         [t] {
             t->MostraIntimacoes(QString());
             VaiPara(t->DBGrid1, "CODIGO", "1");
             t->Button3Click();
             return DaTabelaSemProprio(t->EditsIntimacao, aaintima::CaixasIntimacao());
         }},
    };
    for (const PainelDaLinha& p : paineis) {
        SCOPED_TRACE(p.nome);
        QList<CaixaDaLinha> caixas = p.abre();
        ASSERT_FALSE(caixas.isEmpty());
        // Every text column the panel shows, at its whole width (as far as
        // a box lays a line out), the key left as it is.
        QStringList atribuicoes;
        QList<QString> guardados;
        QList<int> esperados;
        int medidas = 0;
        for (const CaixaDaLinha& c : caixas) {
            SCOPED_TRACE(c.coluna.toStdString());
            const int largura = LarguraNoCatalogo(*p.db, p.tabela, c.coluna);
            guardados << QString();
            esperados << 0;
            if (largura == 0 || c.coluna == p.chave) continue;
            ++medidas;
            const int esperado = c.proprio > 0 ? std::min(c.proprio, largura) : largura;
            EXPECT_EQ(c.caixa->maxLength(), esperado) << "the column holds " << largura;
            esperados.last() = esperado;
            guardados.last() = QString(std::min(largura, text::kLarguraDaLinhaNaJanela), QLatin1Char('W'));
            atribuicoes << c.coluna + QStringLiteral(" = '") + guardados.last() + QLatin1Char('\'');
        }
        EXPECT_GT(medidas, 0);
        Sql(*p.db, QStringLiteral("UPDATE ") + p.tabela + QStringLiteral(" SET ") + atribuicoes.join(", ") +
                       QStringLiteral(" WHERE ") + p.chave + QStringLiteral(" = 1"));
        caixas = p.abre();
        for (int i = 0; i < caixas.size(); ++i) {
            if (guardados.at(i).isEmpty()) continue;
            const CaixaDaLinha& c = caixas.at(i);
            SCOPED_TRACE(c.coluna.toStdString());
            EXPECT_EQ(c.caixa->text(), guardados.at(i));
            EXPECT_TRUE(ui::TextoInteiro(c.caixa));
            if (guardados.at(i).size() > esperados.at(i)) {
                EXPECT_TRUE(c.caixa->isReadOnly());
                EXPECT_EQ(c.caixa->toolTip(), ui::MotivoValorNaoEditavel(guardados.at(i).size(), esperados.at(i), true));
            }
        }
    }
}

}  // namespace
