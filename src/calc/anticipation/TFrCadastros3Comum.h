#pragma once

// What the register pages of the deduction register window share: the
// definition every page starts from (captions of the four operations, the
// failure texts named after the page's panel routine and save button) and
// the column helpers.

#include "common/CadastroPagina.h"

#include <QString>

namespace deducoes {

// The controls' object names of one register page.
struct Nomes {
    const char* pagina;
    const char* grade;
    const char* painel;
    const char* adiciona;
    const char* altera;
    const char* exclui;
    const char* ver;
    const char* salva;
    const char* desiste;
    const char* retorna;
    const char* rotinaPainel;  // the panel routine, named in its failure text
};

inline registros::Definicao Definicao(const QString& titulo, const QString& tabela, const Nomes& n) {
    registros::Definicao d;
    d.titulo = titulo;
    d.tabela = tabela;
    d.forma = registros::Forma::C;
    d.comVer = true;
    d.consistencia = true;
    d.atualizaMantendoLinha = true;
    d.ordemPadrao = QStringLiteral("CODIGO");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.rotulosOk = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA"), QStringLiteral("EXCLUI"),
                   QStringLiteral("CONSULTA")};
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.nomePagina = QString::fromLatin1(n.pagina);
    d.nomeGrade = QString::fromLatin1(n.grade);
    d.nomePainel = QString::fromLatin1(n.painel);
    d.nomeAdiciona = QString::fromLatin1(n.adiciona);
    d.nomeAltera = QString::fromLatin1(n.altera);
    d.nomeExclui = QString::fromLatin1(n.exclui);
    d.nomeVer = QString::fromLatin1(n.ver);
    d.nomeOk = QString::fromLatin1(n.salva);
    d.nomeDesiste = QString::fromLatin1(n.desiste);
    d.nomeRetorna = QString::fromLatin1(n.retorna);
    d.textoErroPainel = QStringLiteral("ERRO TFrCadastros3::") + QString::fromLatin1(n.rotinaPainel) +
                        QStringLiteral(": valor do parâmetro operação (");
    d.textoErroOperacao = QStringLiteral("ERRO ROTINA FrCadastros3::") + QString::fromLatin1(n.salva) +
                          QStringLiteral("Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastros3::") + QString::fromLatin1(n.salva) + QStringLiteral(": ");
    return d;
}

inline registros::Coluna Texto(const char* nome, const char* rotulo) {
    return registros::Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), registros::Literal::Texto};
}
inline registros::Coluna Numero(const char* nome, const char* rotulo) {
    return registros::Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), registros::Literal::Numero};
}
inline registros::Coluna Data(const char* nome, const char* rotulo) {
    registros::Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), registros::Literal::Data};
    c.maximo = 10;
    return c;
}
// Shown and never typed: set by the page itself.
inline registros::Coluna Fixo(registros::Coluna c) {
    c.somenteLeitura = true;
    return c;
}

// A caption without its closing colon, as the checks name the field.
inline QString Campo(const registros::Coluna& c) {
    QString t = c.rotulo.trimmed();
    if (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t;
}

// Hides a column's edit and its caption (a column the page fills from a
// control of its own).
void EscondeCampo(registros::CadastroPagina* pagina, const QString& coluna);

}  // namespace deducoes

class QFrame;
class QPushButton;
namespace ui {
class PageControl;
}

namespace deducoes {

// A choice sub-page: one coloured panel with its large button per
// anticipation (partial first), and the page's "&Retornar".
struct Escolha {
    QFrame* painelParcial = nullptr;
    QPushButton* botaoParcial = nullptr;
    QFrame* painelTotal = nullptr;
    QPushButton* botaoTotal = nullptr;
    QPushButton* retorna = nullptr;
};
struct NomesEscolha {
    const char* subPagina;
    const char* painelParcial;
    const char* botaoParcial;
    const char* textoParcial;
    const char* painelTotal;
    const char* botaoTotal;
    const char* textoTotal;
    const char* retorna;
};
Escolha MontaEscolha(ui::PageControl* sub, const NomesEscolha& n);

// A sub-page of a group's page control.
QWidget* SubPagina(ui::PageControl* sub, const char* nome);

}  // namespace deducoes
