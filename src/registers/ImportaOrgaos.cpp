/*
 * Reads offices from three text forms into lists of Orgao and leaves the writing to the caller.
 * Each reader has the record reading cut the file by a layout, throws if even one line was
 * refused, and copies the fields through the member pointers of kColunas, the table that layouts,
 * readers and registrations all index. LeCsv alone goes over its file twice, first for the
 * heading, from which it builds the layout of the second pass. At start-up each form is also
 * registered with a sample line and its expected result, its reader wrapped by ImportaDe.
 */
#include "registers/ImportaOrgaos.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "text/LeitorRegistros.h"

#include <QFileDevice>

#include <memory>

namespace importaorgaos {

namespace {

// The member pointer lets a loop over column numbers fill or read a TInfOrgao, so moving an entry
// of the table also moves the field order of the layouts built from it.
struct Coluna {
    const char* nome;
    int largura;
    QString TInfOrgao::*campo;
};

// The columns in the order the export writes them and a file without
// their names is read, with the widths of the register's columns. The key
// and the six values before the head's name are in every line.
const Coluna kColunas[] = {
    {"CODIGO", 0, &TInfOrgao::CODIGO},           {"QUZ", 200, &TInfOrgao::QUZ},
    {"QUZ_ABREV", 100, &TInfOrgao::QUZ_ABREV},   {"MURZA", 200, &TInfOrgao::MURZA},
    {"MURZA_ABREV", 100, &TInfOrgao::MURZA_ABREV}, {"RESUMIDO", 200, &TInfOrgao::RESUMIDO},
    {"REPART_INTIMA", 300, &TInfOrgao::REPART_INTIMA}, {"TITULAR_NOME", 200, &TInfOrgao::TITULAR_NOME},
    {"TITULAR_FUNCAO", 200, &TInfOrgao::TITULAR_FUNCAO}, {"CIDADE", 200, &TInfOrgao::CIDADE},
    {"UF", 2, &TInfOrgao::UF}};
// Counts CODIGO too: a loop from 1 to below 7 covers the six values from QUZ to REPART_INTIMA.
constexpr int kColunasExigidas = 7;
// The heading is read before its columns are known, so LeCsv gives it this many text fields, of
// which one is enough.
constexpr qsizetype kColunasDoCabecalho = 256;

text::LeiauteRegistros Base() {
    text::LeiauteRegistros l;
    l.aspas = true;
    l.linhasPorRegistro = kLinhasDeUmOrgao;
    return l;
}

// The layout of the lines after the heading: each column where the heading
// puts it (posicoes[c] for kColunas[c], -1 when absent), the columns it
// does not know read as texts and left, the ones after the last known not
// read.
text::LeiauteRegistros LeiauteDasLinhas(const QList<qsizetype>& posicoes, const QStringList& cabecalho, int linhaCabecalho) {
    // For the heading NOTA;QUZ;QUZ_ABREV;MURZA;MURZA_ABREV;RESUMIDO;REPART_INTIMA;UF, posicoes
    // holds -1 for CODIGO, 1 to 6 for the next six, -1 for the three absent ones and 7 for UF.
    // That gives ultima 8 and exigidas 7: eight fields are laid out, NOTA as a plain text at
    // position 0, and a line may stop after the seventh.
    text::LeiauteRegistros l = Base();
    l.cabecalho = linhaCabecalho;
    l.camposAMais = true;
    qsizetype ultima = 0, exigidas = 0;
    for (qsizetype c = 0; c < posicoes.size(); ++c) {
        // An absent column, at -1, adds up to 0 here and so leaves both maxima alone.
        ultima = std::max(ultima, posicoes.at(c) + 1);
        if (c < kColunasExigidas) exigidas = std::max(exigidas, posicoes.at(c) + 1);
    }
    for (qsizetype p = 0; p < ultima; ++p) {
        const qsizetype c = posicoes.indexOf(p);
        if (c < 0) {
            const QString nome = Rotinasgerais::Trim(cabecalho.value(p));
            // The field still needs a name for the layout: a blank third heading cell becomes
            // "COLUNA 3", counted from 1.
            l.campos << text::CampoTexto(nome.isEmpty() ? QStringLiteral("COLUNA %1").arg(p + 1) : nome, 0, true);
        } else if (c == 0) {
            l.campos << text::CampoCodigo(QString::fromLatin1(kColunas[0].nome), 0, true);
        } else {
            l.campos << text::CampoTexto(QString::fromLatin1(kColunas[c].nome), kColunas[c].largura, true);
        }
    }
    // In the export's own order 7 fields are enough though 11 are laid out, so a line may leave
    // out the head's name and what follows it.
    l.minimo = int(exigidas);
    return l;
}

// It never returns, so after their call to it the readers go on knowing that there were no
// refusals.
[[noreturn]] void Recusa(const QString& arquivo, const QStringList& recusas) {
    throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi gravado: ") +
                                  text::ResumoRecusas(recusas));
}

// The import's run for the table of bad files: the offices read, each
// recorded by its columns before ate, and the count said in its words.
std::function<text::ResultadoImportacao(const QString&)> ImportaDe(Leitura (*le)(const QString&), qsizetype ate,
                                                                 const QString& contagem) {
    // The captures are copies because the returned function runs later, when the text contagem
    // refers to may be gone.
    return text::ImportaRecusando<registros::ErroCadastro>(
        [le, ate, contagem](const QString& arquivo, text::ResultadoImportacao& r) {
            const Leitura lida = le(arquivo);
            r.aceito = !lida.orgaos.isEmpty();
            r.mensagem = QString::number(lida.orgaos.size()) + contagem +
                         (lida.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lida.aviso);
            for (const Orgao& o : lida.orgaos) {
                QStringList v;
                // The key at 0 is left out of the recorded text. The bound ate is exclusive: 7
                // ends at REPART_INTIMA, 11 at UF.
                for (qsizetype c = 1; c < ate; ++c) v << o.orgao.*kColunas[c].campo;
                r.gravados << v.join(QLatin1Char('|'));
            }
        });
}

// The import in the list of imports of delimited files: the reading the
// window runs before it writes the offices.
const bool kImportacao = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("órgãos: importa CSV");
    QList<qsizetype> posicoes;
    QStringList nomes;
    for (qsizetype c = 0; c < qsizetype(std::size(kColunas)); ++c) {
        posicoes << c;
        nomes << QString::fromLatin1(kColunas[c].nome);
    }
    i.leiaute = LeiauteDasLinhas(posicoes, nomes, 1);
    i.cabecalho = nomes.join(QLatin1Char(';')).toLatin1() + "\r\n";
    i.linhaBoa = "17;SECRETARIA DA FAZENDA;SEFAZ;GER\xCANCIA REGIONAL;GR;GR S\xC3O JO\xC3O;2A REGIONAL;"
                 "ANA;GERENTE;CAJAZEIRAS;PB";
    // The 17 that opens the sample line is missing here because LeCsv does not take the key.
    i.gravadoBom = QStringLiteral("SECRETARIA DA FAZENDA|SEFAZ|GERÊNCIA REGIONAL|GR|GR SÃO JOÃO|2A REGIONAL|"
                                  "ANA|GERENTE|CAJAZEIRAS|PB");
    i.importa = ImportaDe(LeCsv, qsizetype(std::size(kColunas)), QStringLiteral(" órgão(s) importado(s)"));
    return text::RegistraImportacao(i);
}();

const text::LeiauteRegistros& LeiauteTxt() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char(',');
        l.cabecalho = 1;
        l.camposAMais = true;
        // This text has no key, so column c of the table is field c - 1 of the line, a shift LeTxt
        // repeats when it copies.
        for (qsizetype c = 1; c <= 5; ++c)
            l.campos << text::CampoTexto(QString::fromLatin1(kColunas[c].nome), kColunas[c].largura, true);
        return l;
    }();
    return leiaute;
}

const bool kImportacaoTxt = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("órgãos: importa TXT");
    i.leiaute = LeiauteTxt();
    i.cabecalho = "QUZ,QUZ_ABREV,MURZA,MURZA_ABREV,RESUMIDO\r\n";
    i.linhaBoa = "SECRETARIA DA FAZENDA,SEFAZ,GER\xCANCIA REGIONAL,GR,GR S\xC3O JO\xC3O";
    // Five fields give six values: the last is RESUMIDO again, which LeTxt copies into
    // REPART_INTIMA.
    i.gravadoBom = QStringLiteral("SECRETARIA DA FAZENDA|SEFAZ|GERÊNCIA REGIONAL|GR|GR SÃO JOÃO|GR SÃO JOÃO");
    i.importa = ImportaDe(LeTxt, kColunasExigidas, QStringLiteral(" órgão(s) importado(s)"));
    return text::RegistraImportacao(i);
}();

// The fill file: the six values every office needs, each written.
const text::LeiauteRegistros& LeiautePreenche() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char(',');
        l.camposAMais = true;
        // All five commas between the six fields must be there: "A,B,C,D,E," reads with an empty
        // REPART_INTIMA, while "A,B,C,D,E" is refused.
        l.todosOsSeparadores = true;
        for (qsizetype c = 1; c < kColunasExigidas; ++c)
            l.campos << text::CampoTexto(QString::fromLatin1(kColunas[c].nome), kColunas[c].largura, true);
        return l;
    }();
    return leiaute;
}

const bool kImportacaoPreenche = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("órgãos: preenche tabela de ORGAOS.txt");
    i.leiaute = LeiautePreenche();
    i.linhaBoa = "SECRETARIA DA FAZENDA,SEFAZ,GER\xCANCIA REGIONAL,GR,GR S\xC3O JO\xC3O,2A REGI\xC3O";
    i.gravadoBom = QStringLiteral("SECRETARIA DA FAZENDA|SEFAZ|GERÊNCIA REGIONAL|GR|GR SÃO JOÃO|2A REGIÃO");
    i.importa = ImportaDe(LePreenche, kColunasExigidas, QStringLiteral(" registros lidos"));
    return text::RegistraImportacao(i);
}();

}  // namespace

Leitura LePreenche(const QString& arquivo) {
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, LeiautePreenche(), lido, &erro))
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto") +
                                      (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
    if (!lido.Recusas.isEmpty()) Recusa(arquivo, lido.Recusas);
    Leitura r;
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        Orgao o;
        o.linha = l.Linha();
        // Only this reader sets the key, to "0"; LeTxt and LeCsv leave CODIGO as a new TInfOrgao
        // has it.
        o.orgao.CODIGO = QStringLiteral("0");
        for (int c = 1; c < kColunasExigidas; ++c) o.orgao.*kColunas[c].campo = l.Texto(c - 1);
        r.orgaos << o;
    }
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    // The other two readers do not fill this count, which stays 0 in their results.
    r.emBranco = lido.Relatorio.LinhasEmBranco();
    return r;
}

Leitura LeTxt(const QString& arquivo) {
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, LeiauteTxt(), lido, &erro))
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto") +
                                      (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
    if (!lido.Recusas.isEmpty()) Recusa(arquivo, lido.Recusas);
    Leitura r;
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        Orgao o;
        o.linha = l.Linha();
        for (int c = 1; c <= 5; ++c) o.orgao.*kColunas[c].campo = l.Texto(c - 1);
        // Must come after the loop, which is what fills RESUMIDO.
        o.orgao.REPART_INTIMA = o.orgao.RESUMIDO;
        r.orgaos << o;
    }
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

Leitura LeCsv(const QString& arquivo) {
    const QString naoAbre = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto");
    // The heading first, cut as any line of the file.
    text::LeiauteRegistros cab = Base();
    cab.camposAMais = true;
    cab.minimo = 1;
    for (qsizetype p = 0; p < kColunasDoCabecalho; ++p)
        cab.campos << text::CampoTexto(QStringLiteral("COLUNA %1").arg(p + 1), 0, true);
    QString erro;
    text::Registro primeiro;
    {
        // The block ends the life of this file object, and of the reader using it, before the
        // second pass opens the same file again.
        const std::unique_ptr<QFileDevice> f = text::AbreLeitura(arquivo);
        if (!f->isOpen()) throw registros::ErroCadastro(naoAbre + QStringLiteral(": ") + f->errorString());
        text::LeitorRegistros leitor(cab, *f);
        // No record and no refusal means there is nothing to import: the result is an empty list,
        // not an error. ImportaDe then reports the file as not accepted.
        if (!leitor.Proximo(primeiro)) {
            if (!leitor.Recusas().isEmpty()) Recusa(arquivo, leitor.Recusas());
            return {};
        }
        // A heading that is not one of the file's lines refuses it.
        if (!leitor.Recusas().isEmpty()) Recusa(arquivo, leitor.Recusas());
    }
    QStringList nomes;
    // Names are compared trimmed and in upper case, so " Quz " in the heading finds QUZ.
    for (const QString& n : primeiro.Campos()) nomes << Rotinasgerais::Trim(n).toUpper();
    while (!nomes.isEmpty() && nomes.constLast().isEmpty()) nomes.removeLast();
    // This one name decides for the whole heading. Without it, the other names are ignored even if
    // they are known, and the columns are taken by position.
    const bool porNome = nomes.contains(QStringLiteral("REPART_INTIMA"));
    QList<qsizetype> posicoes;
    // By name, a repeated heading counts at its first place and a missing one gives -1; by
    // position, no column is ever missing.
    for (qsizetype c = 0; c < qsizetype(std::size(kColunas)); ++c)
        posicoes << (porNome ? nomes.indexOf(QString::fromLatin1(kColunas[c].nome)) : c);
    if (porNome) {
        QStringList faltam;
        // Starts at 1 because a heading may lack CODIGO, whose value is not used; the columns from
        // TITULAR_NOME on may be missing too.
        for (qsizetype c = 1; c < kColunasExigidas; ++c)
            if (posicoes.at(c) < 0) faltam << QString::fromLatin1(kColunas[c].nome);
        if (!faltam.isEmpty())
            Recusa(arquivo, {QStringLiteral("linha 1: o cabeçalho não tem a(s) coluna(s) ") +
                             faltam.join(QStringLiteral(", "))});
    }
    text::RegistrosLidos lido;
    // The file is read again from its top, so the heading's own line number goes along to keep it
    // from being taken for an office. The names go as written, for the columns the table does not
    // know.
    if (!text::LeArquivoRegistros(arquivo, LeiauteDasLinhas(posicoes, primeiro.Campos(), primeiro.Linha()), lido, &erro))
        throw registros::ErroCadastro(naoAbre + (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro));
    if (!lido.Recusas.isEmpty()) Recusa(arquivo, lido.Recusas);
    Leitura r;
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        Orgao o;
        o.linha = l.Linha();
        // A column the heading lacks is passed over, and its field keeps the value a new TInfOrgao
        // gives it.
        for (qsizetype c = 1; c < posicoes.size(); ++c)
            if (posicoes.at(c) >= 0) o.orgao.*kColunas[c].campo = l.Texto(int(posicoes.at(c)));
        r.orgaos << o;
    }
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

}  // namespace importaorgaos
