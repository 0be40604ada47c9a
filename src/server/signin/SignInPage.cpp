/*
 * Holds a whole web page, markup, style and script, as one constant text. When a button is
 * pressed, the script takes the ticket from the address's fragment and posts it as JSON, for
 * cancelling alone or with the form's values, to one of two Authentication calls. The answer then
 * hides the form or puts a message in the status line.
 */
#include "server/signin/SignInPage.h"

namespace zentara::server {

std::string_view SignInPage() {
    // Raw text that ends only at the closing parenthesis followed by html and a quote, so quotes
    // and backslashes need no escaping; the view stays valid because a literal lives as long as
    // the program. German replaces an element's whole textContent, so data-de belongs only on
    // elements that hold nothing but text: on a label it would delete the input inside. The fetch
    // address is relative: from /sign-in it becomes /v1/Authentication/..., and a deeper page path
    // would change it. Cancel has formnovalidate, or empty required fields would block it.
    return R"html(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zentara</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center;
         background: #040b13; color: #e1ebf0; font: 16px/1.4 system-ui, sans-serif; }
  main { width: min(24rem, 80vw); padding: 1.5rem 2rem; background: #08121d;
         border: 1px solid #285b71; border-top: 3px solid #2de1ff; }
  h1 { margin: 0; color: #2de1ff; letter-spacing: .15em; }
  label { display: block; margin: 1rem 0; }
  input, button { box-sizing: border-box; width: 100%; padding: .6rem; font: inherit; border: 1px solid #285b71; }
  input { margin-top: .3rem; background: #030f1a; color: inherit; }
  button { margin-top: .6rem; background: none; color: #fff1c2; font-weight: bold; cursor: pointer; }
  button[value=enter] { background: #073650; border-color: #2de1ff; }
  #status { min-height: 1.4em; margin-bottom: 0; color: #ffca48; }
</style>
<main>
  <h1>ZENTARA</h1>
  <form method="post">
    <p data-de="Melde dich nur an, wenn dein eigenes Spiel diese Seite geöffnet hat."
       >Only sign in if your own game opened this page.</p>
    <label><span data-de="Benutzername">User name</span>
      <input name="userName" autocomplete="username" required minlength="3" maxlength="40" autofocus></label>
    <label><span data-de="Passwort (mindestens 8 Zeichen)">Password (at least 8 characters)</span>
      <input name="password" type="password" autocomplete="current-password" required minlength="8" maxlength="128">
    </label>
    <button value="enter" data-de="ANMELDEN">SIGN IN</button>
    <button value="create" data-de="NEUES KONTO ERSTELLEN">CREATE NEW ACCOUNT</button>
    <button value="cancel" data-de="ABBRECHEN" formnovalidate>CANCEL</button>
  </form>
  <p id="status" role="status"></p>
</main>
<script>
  const german = navigator.language.startsWith("de");
  if (german) {
    document.documentElement.lang = "de";
    for (const element of document.querySelectorAll("[data-de]")) element.textContent = element.dataset.de;
  }
  const form = document.querySelector("form");
  const show = text => document.getElementById("status").textContent = text;

  form.onsubmit = async event => {
    event.preventDefault();
    const choice = event.submitter.value;
    const ticket = location.hash.slice(1);
    const [name, values] = choice === "cancel"
      ? ["CancelBrowserSignIn", {ticket}]
      : ["CompleteBrowserSignIn",
         {ticket, german, userName: form.userName.value, password: form.password.value, create: choice === "create"}];
    try {
      const response = await fetch("v1/Authentication/" + name, {method: "POST", body: JSON.stringify(values)});
      if (!response.ok) return show((await response.json()).Message);
      form.hidden = true;
      show(german ? "Fertig. Du kannst zum Spiel zurückkehren." : "Done. You can return to the game.");
    } catch {
      show(german ? "Der Server ist nicht erreichbar." : "The server cannot be reached.");
    }
  };
</script>
</html>
)html";
}

} // namespace zentara::server
