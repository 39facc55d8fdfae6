// Tab 17 of the audit register window: the monthly reductions of the partial
// anticipation. The monthly summaries add the percentages of the rows of a
// year and month and reduce that month's anticipation by the sum, so a row
// is saved only with a year from 2005 to the current one, a month of twelve,
// a percentage above 0 and at most 100 (the strict amount check: "12,5" is
// 12.5, "12.5" is refused) and a description; each refusal names its field
// and writes nothing. A new row belongs to the establishment in hand, and
// the list shows only that establishment's rows. After a save the list keeps
// its row and column.

#include "registers/TFrCadastros.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "text/TextoNaJanela.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloReducoes() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// A whole number as typed (blanks around it allowed); false otherwise.
bool LeInteiroReducao(const QString& texto, qlonglong& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString t = Rotinasgerais::Trim(texto);
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

// The sign of d - inteiro, exactly.
int Compara(const fb::Decimal& d, int64_t inteiro) {
    const int escala = std::min(d.scale, 0);
    int64_t limite = inteiro;
    for (int i = 0; i < -escala; ++i) limite *= 10;
    const int64_t v = d.rescaled(escala).value;
    return v < limite ? -1 : (v > limite ? 1 : 0);
}

}  // namespace

void RegistroReducoes(Definicao& d) {
    Coluna controle{QStringLiteral("CONTROLE"), QStringLiteral("CONTROLE:"), Literal::Inteiro};
    controle.somenteLeitura = true;
    Coluna estab{QStringLiteral("CODESTAB"), QStringLiteral("ESTABELECIMENTO:"), Literal::Inteiro};
    estab.somenteLeitura = true;
    d.colunas = {controle,
                 estab,
                 Coluna{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO:")},
                 Coluna{QStringLiteral("PER_APU_ANO"), QStringLiteral("PER_APU_ANO:"), Literal::Inteiro},
                 Coluna{QStringLiteral("PER_APU_MES"), QStringLiteral("PER_APU_MES:"), Literal::Inteiro},
                 Coluna{QStringLiteral("PERCENT_REDU"), QStringLiteral("PERCENT_REDU:"), Literal::Numero}};
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.nomeVer = QStringLiteral("Button254");
    d.consistencia = false;
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    d.focoAltera = QStringLiteral("DESCRICAO");
    d.atualizaMantendoLinha = true;
    d.tituloPainel = QStringLiteral(" EDITA DADOS ");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastros::BitBtn164: conteúdo da variável da operação inválida: (");
}

void TFrCadastros::MontaExtrasReducoes() {
    CadastroPagina* p = PaginaReducoes;
    disconnect(p->BotaoOk, &QPushButton::clicked, nullptr, nullptr);
    connect(p->BotaoOk, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn164Click(); }); });
    // The guard of the rows, asked by "Exclui" and again by the save.
    p->MotivoNaoExcluirAoAbrir = [](const QString& c) { return ModuloReducoes().MotivoNaoExcluirReducAntParc(c); };
    p->DepoisDePreencher = [p](int op) {
        if (op == 1)
            p->Edit(QStringLiteral("CODESTAB"))
                ->setText(text::TextoParaJanela(Rotinasgerais::Trim(servico.Estab.CODIGO)));
    };
}

void TFrCadastros::BitBtn164Click() {
    CadastroPagina* p = PaginaReducoes;
    if (p->Op == 1 || p->Op == 2) {
        const QString prefixo = p->definicao().prefixoErroSalva;
        const auto texto = [p](const char* coluna) { return p->Edit(QLatin1String(coluna))->text(); };
        if (Rotinasgerais::Trim(texto("DESCRICAO")).isEmpty())
            throw ErroCadastro(prefixo + QStringLiteral("DESCRICAO vazia: descreva a redução"));
        const int anoAtual = Rotinasgerais::AnoDaData(Rotinasgerais::DataAtualTexto());
        qlonglong ano = 0, mes = 0;
        if (!LeInteiroReducao(texto("PER_APU_ANO"), ano) || ano < 2005 || ano > anoAtual)
            throw ErroCadastro(prefixo + QStringLiteral("PER_APU_ANO inválido (") + texto("PER_APU_ANO") +
                               QStringLiteral("): O ANO deve ser entre 2005 e ") + QString::number(anoAtual));
        if (!LeInteiroReducao(texto("PER_APU_MES"), mes) || mes < 1 || mes > 12)
            throw ErroCadastro(prefixo + QStringLiteral("PER_APU_MES inválido (") + texto("PER_APU_MES") +
                               QStringLiteral("): O mês deve ser entre 1 e 12"));
        fb::Decimal percentual;
        try {
            percentual = Rotinasgerais::ValidaValorDigitado(QStringLiteral("PERCENT_REDU"), texto("PERCENT_REDU"));
        } catch (const std::exception& e) {
            throw ErroCadastro(prefixo + registros::TextoFalha(e));
        }
        if (Compara(percentual, 0) <= 0 || Compara(percentual, 100) > 0)
            throw ErroCadastro(prefixo + QStringLiteral("PERCENT_REDU inválido (") + Rotinasgerais::Trim(texto("PERCENT_REDU")) +
                               QStringLiteral("): o percentual deve ser maior que 0 e no máximo 100"));
    }
    p->Salva();
}
