#pragma once

// What the page files of the second application register window share:
// the module, the controls as the pages build them and the definition of a
// register page of the window.

#include "db/query/Tdmarquivosapl.h"
#include "common/CadastroPagina.h"
#include "common/RotinasgeraisArquivos.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cadastrosapl2 {

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Forma;
using registros::Literal;

inline Tdmarquivosapl& Modulo() { return registros::ModuloAplicacao(); }

// Refuses a file a line of which holds a NUL, naming the line: nothing of
// it is written.
inline void RecusaLinhaComNul(const QStringList& linhas, const QString& arquivo) {
    for (int i = 0; i < linhas.size(); ++i)
        if (const QString nul = Rotinasgerais::ByteNulDaLinha(linhas.at(i)); !nul.isEmpty())
            throw registros::ErroCadastro(QStringLiteral("linha ") + QString::number(i + 1) +
                                          QStringLiteral(" do arquivo ") + arquivo + QStringLiteral(": ") + nul +
                                          QStringLiteral("; nada foi gravado"));
}

inline Coluna Col(const char* nome, const char* rotulo, Literal literal, bool somenteLeitura = false) {
    Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
    c.somenteLeitura = somenteLeitura;
    return c;
}

inline QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

inline QLabel* Titulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

// A button without action: shown, never enabled.
inline QPushButton* SemAcao(QWidget* pai, const char* nome, const QString& rotulo) {
    QPushButton* b = Botao(pai, nome, rotulo);
    b->setEnabled(false);
    return b;
}

// The refusal of a code typed for a row of another table (a parent) that
// names no row of it, naming the code, the field's caption and the table;
// empty when it names one. A text that is no whole number is left to the
// field check; an empty one is refused.
QString RecusaPai(const char* tabela, const QString& rotulo, const QString& texto);

// The definition of a register page of the window: the four operations
// with "Ver", the operation label "ADICIONA" on an inclusion, a
// confirmation for every operation, a consistency check.
inline Definicao Registro(const char* titulo, const char* tabela, QList<Coluna> colunas, const char* foco) {
    Definicao d;
    d.titulo = QString::fromUtf8(titulo);
    d.tabela = QString::fromLatin1(tabela);
    d.colunas = std::move(colunas);
    d.forma = Forma::C;
    d.comVer = true;
    d.confirma = true;
    d.consistencia = true;
    d.larguraMaxima = 300;
    d.focoAdiciona = d.focoAltera = QString::fromLatin1(foco);
    d.cabecalhos = {QStringLiteral("ADICIONA"), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    d.duploCliqueSoComLinhas = true;
    return d;
}

// Names the key edit and the column edits as the designer did.
inline void NomeiaEdits(CadastroPagina* p, const QStringList& nomes) {
    p->EditChave->setObjectName(nomes.value(0));
    for (int i = 0; i < p->Edits.size() && i + 1 < nomes.size(); ++i) p->Edits[i]->setObjectName(nomes[i + 1]);
}

// The failure texts of a page, by its edit step and its save handler.
inline void TextosDeErro(Definicao& d, const char* editaDados, const char* salva) {
    d.textoErroPainel = QStringLiteral("ERRO void __fastcall TFrCadastrosApl2::") + QLatin1String(editaDados) +
                        QStringLiteral("( void ): valor do parâmetro operação (");
    d.textoErroOperacao = QStringLiteral("ERRO ROTINA FrCadastrosApl2::") + QLatin1String(salva) +
                          QStringLiteral("Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl2::") + QLatin1String(salva) + QStringLiteral(": ");
}

// The designer's names of a page's controls: grid, "&Retorna", the four
// operation buttons, the panel, its confirm and cancel buttons, separated by
// blanks.
inline void NomesDosControles(Definicao& d, const char* pagina, const char* nomes) {
    const QStringList n = QString::fromLatin1(nomes).split(QLatin1Char(' '));
    d.nomePagina = QLatin1String(pagina);
    d.nomeGrade = n.value(0);
    d.nomeRetorna = n.value(1);
    d.nomeAdiciona = n.value(2);
    d.nomeAltera = n.value(3);
    d.nomeExclui = n.value(4);
    d.nomeVer = n.value(5);
    d.nomePainel = n.value(6);
    d.nomeOk = n.value(7);
    d.nomeDesiste = n.value(8);
}

}  // namespace cadastrosapl2
