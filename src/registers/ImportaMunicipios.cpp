/*
 * Turns a municipalities text into Municipio records through one fixed record layout, which
 * Leiaute builds once and both the reader and the registration share. Le has the whole file read,
 * throws if a single line was refused, and only then maps the fields, blank ones becoming NULL.
 * The registration made at start-up runs that same Le and flattens its result into texts joined by
 * "|".
 */
#include "registers/ImportaMunicipios.h"

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/SiglasUf.h"
#include "text/LeitorRegistros.h"


namespace importamunicipios {

namespace {

// Built on the first call, because kImportacao below already needs it while the program's globals
// are being initialised.
const text::LeiauteRegistros& Leiaute() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.camposAMais = true;
        l.campos = {text::CampoCodigo(QStringLiteral("CODIGO"), 0), text::CampoTexto(QStringLiteral("NOME"), 200, true),
                    text::CampoCodigo(QStringLiteral("COD_IBGE"), 0, true),
                    text::CampoCodigo(QStringLiteral("COD_SEFAZ"), 0, true), text::CampoPalavra(QStringLiteral("UF"), SiglasUf(), true)};
        return l;
    }();
    return leiaute;
}

// The trimmed copy serves only the blank test: " PB" would be stored with its blank, so a caller
// that wants it trimmed, as Le does for UF, trims first.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}

// An empty code becomes NULL while a written 0 stays 0, so the two remain distinct.
fb::Value Numero(const text::Registro& r, int i) {
    return r.Vazio(i) ? fb::Value() : fb::Value(fb::Value::Storage(int64_t(r.Numero(i))));
}

QString Valor(const fb::Value& v) { return v.isNull() ? QString() : v.toString(); }

// The import in the list of imports of delimited files: the reading both
// windows run.
const bool kImportacao = text::RegistraImportacao({
    .nome = QStringLiteral("municípios: importa TXT"),
    .leiaute = Leiaute(),
    .linhaBoa = "2503704;CAJAZEIRAS S\xC3O JO\xC3O;2503704;300;PB",
    .gravadoBom = QStringLiteral("2503704|CAJAZEIRAS SÃO JOÃO|2503704|300|PB"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            const Leitura lida = Le(arquivo, QString(), QString());
            // Le throws nothing for a list that is merely empty, so it is here that such a file
            // counts as not accepted.
            r.aceito = !lida.municipios.isEmpty();
            r.mensagem = QString::number(lida.municipios.size()) + QStringLiteral(" registros importados") +
                         (lida.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lida.aviso);
            for (const Municipio& m : lida.municipios)
                r.gravados << QString::number(m.codigo) + QLatin1Char('|') + Valor(m.nome) + QLatin1Char('|') +
                                  Valor(m.ibge) + QLatin1Char('|') + Valor(m.sefaz) + QLatin1Char('|') + Valor(m.uf);
        }),
});

}  // namespace

Leitura Le(const QString& arquivo, const QString& inicio, const QString& fim) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, Leiaute(), lido))
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
    if (!lido.Recusas.isEmpty()) throw registros::ErroCadastro(inicio + text::ResumoRecusas(lido.Recusas) + fim);
    Leitura r;
    for (const text::Registro& l : std::as_const(lido.Registros))
        r.municipios << Municipio{l.Linha(), l.Numero(0), Texto(l.Texto(1)), Numero(l, 2), Numero(l, 3),
                                  Texto(l.Texto(4).trimmed())};
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

}  // namespace importamunicipios
