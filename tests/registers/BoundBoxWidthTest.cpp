// Every line box of the program's register windows bound to a stored text
// column, found by walking each window's register pages: it takes the
// column's width from the catalogue (or a smaller one of its own), and a
// value stored at the column's whole width is shown whole, never cut to the
// box, and read-only with its tip naming it where the box edits less.

#include "JanelasAntecTeste.h"

#include "calc/anticipation/TFrCadastros3.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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
    int caixas = 0, maisLargas = 0;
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
}

}  // namespace
